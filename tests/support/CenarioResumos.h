#pragma once
// Contato com todo tipo de detalhe, para os testes dos resumos de contato e de
// negócio, e a leitura das linhas de um resumo.
#include "CenarioNegocios.h"
#include "browse/TGradeHtml.h"

#include <QDateTime>
#include <QStringList>

// Ana Souza (Clientes, Pessoa Física, Ativo, nascida em 15/03/1980) com observação,
// um CPF, um endereço, um e-mail, um celular com WhatsApp, dois interesses, dois
// históricos (o de data mais antiga gravado por último, um em RTF) e dois negócios:
//   "Consultoria"       01/02/2025 a 30/04/2025  R$ 1.000.000,00  Finalizado, Negócio Fechado, nota 8,
//                       observação "cliente antigo", sem históricos
//   "Venda de software" 10/03/2025 a 14/03/2025  R$ 1.234,56      Contato, Aguardando, nota 7,
//                       dois interesses, dois históricos e duas tarefas
struct ContatoCompleto {
    TBaseTeste base;
    QString ana, consultoria, venda;

    ContatoCompleto()
    {
        CenarioContatos contatos(base);
        ana = contatos.contato("Ana Souza");
        contatos.tipoEObservacao(ana, "Pessoa Física", "Cliente desde 2010 & indicada");
        contatos.documento(ana, "12345678909");
        contatos.endereco(ana, "Rua das Flores", "120", "Centro", "Campinas", "SP", "13010-000", "Comercial");
        contatos.web(ana, "ana@exemplo.com.br", "EMAIL", "pessoal");
        contatos.telefone(ana, "11987654321", "CELULAR", "Vivo", "S");
        contatos.interesse(ana, "Treinamento");
        contatos.interesse(ana, "Consultoria");
        contatos.historico(ana, QDate(2025, 2, 10), "Primeiro contato", "Ligação");
        contatos.historico(ana, QDate(2025, 1, 5), "{\\rtf1\\ansi Visita ao {\\b escrit\\'f3rio}\\par}", "Visita");

        CenarioNegocios negocios(base);
        using N = CenarioNegocios::Negocio;
        venda = negocios.negocio(ana, N{"Venda de software", "1234.56", {2025, 3, 10}, {2025, 3, 14}, "0", "0", "07"});
        consultoria = negocios.negocio(ana, N{"Consultoria", "1000000", {2025, 2, 1}, {2025, 4, 30}, "4", "2", "08",
                                              "0", CenarioContatos::kUsuario, "cliente antigo"});
        negocios.historico(venda, "Proposta enviada", QDate(2025, 3, 11), "Proposta");
        negocios.historico(venda, "Reunião de abertura", QDate(2025, 3, 10), "Reunião");
        negocios.interesse(venda, "Treinamento");
        negocios.interesse(venda, "Consultoria");
        negocios.tarefa(venda, QDateTime(QDate(2025, 3, 12), QTime(14, 30)), "2",
                        "{\\rtf1\\ansi Enviar {\\b contrato}}");
        negocios.tarefa(venda, QDateTime(QDate(2025, 3, 11), QTime(9, 5)), "1", "Ligar & confirmar");
    }
};

// O HTML de cada linha do resumo, de cima para baixo.
inline QStringList celulasDoResumo(const TGradeHtml& grade)
{
    QStringList celulas;
    for (int linha = 0; linha < grade.rowCount(); ++linha)
        celulas << grade.celula(linha, 0);
    return celulas;
}

// O texto sem marcação de cada linha, como vai para a planilha.
inline QStringList textosDoResumo(const TGradeHtml& grade)
{
    QStringList textos;
    for (int linha = 0; linha < grade.rowCount(); ++linha)
        textos << grade.textoPlano(linha, 0);
    return textos;
}

// Linhas que crescem com o texto (as longas); as outras têm a altura padrão.
inline QList<int> linhasLongas(const TGradeHtml& grade)
{
    QList<int> longas;
    for (int linha = 0; linha < grade.rowCount(); ++linha)
        if (grade.rowHeight(linha) != grade.alturaPadrao())
            longas << linha;
    return longas;
}
