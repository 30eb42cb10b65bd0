#pragma once
#include "CenarioContatos.h"

#include <QDate>
#include <QDateTime>
#include <QString>

// Negócios e seus históricos direto na cópia da base do teste, para contatos
// montados com CenarioContatos.
class CenarioNegocios {
public:
    struct Negocio {
        QString titulo;
        QString valor = "0";  // texto decimal com ponto, exato
        QDate inicio = QDate(2025, 3, 10);
        QDate termino = QDate(2025, 3, 20);
        QString etapa = "0";
        QString resultado = "0";
        QString nota = "05";
        QString visibilidade = "0";
        QString idUsuario = CenarioContatos::kUsuario;
        QString observacao;
    };

    explicit CenarioNegocios(TBaseTeste& base) : fBase(base) {}

    QString negocio(const QString& idPessoa, const Negocio& n)
    {
        const QString id = TTipoBase::novoIdentificador();
        fBase.executar(QString("INSERT INTO NEGOCIOS(ID_NEGOCIO, ID_PESSOA, ID_USUARIO, TITULO, DATA_INICIAR, "
                               "DATA_TERMINAR, VALOR_NEGOCIO, ETAPAS, OBSERVACAO, RESULTADO, VISIBILIDADE, NOTA) "
                               "VALUES(%1, %2, %3, %4, %5, %6, %7, %8, %9, %10, %11, %12)")
                           .arg(texto(id), texto(idPessoa), texto(n.idUsuario), texto(n.titulo), data(n.inicio),
                                data(n.termino), n.valor, texto(n.etapa), texto(n.observacao))
                           .arg(texto(n.resultado), texto(n.visibilidade), texto(n.nota)));
        return id;
    }

    // tipo: nome de um tipo de histórico; vazio deixa sem tipo.
    void historico(const QString& idNegocio, const QString& textoHistorico, const QDate& dia = QDate(2025, 3, 1),
                   const QString& tipo = QString())
    {
        fBase.executar(QString("INSERT INTO HISTORICOS_NEGOCIOS(ID_HISTORICO, ID_NEGOCIO, DATA, TEXTO, "
                               "ID_TIPO_HISTORICO) VALUES(%1, %2, %3, %4, (SELECT ID_TIPO_HISTORICO FROM "
                               "TIPO_HISTORICOS WHERE NOME = %5))")
                           .arg(texto(TTipoBase::novoIdentificador()), texto(idNegocio), data(dia),
                                texto(textoHistorico), texto(tipo)));
    }

    // status: "0" não realizado, "1" realizado, "2" pendente.
    void tarefa(const QString& idNegocio, const QDateTime& quando, const QString& status,
                const QString& textoTarefa)
    {
        fBase.executar(QString("INSERT INTO TAREFAS(ID_TAREFA, ID_NEGOCIO, ID_USUARIO, DATA_HORA_EFETIVA, "
                               "DATA_HORA_AVISO, AVISADO, ENVIAR_EMAIL, TEXTO, STATUS) "
                               "VALUES(%1, %2, %3, %4, %4, '0', '0', %5, %6)")
                           .arg(texto(TTipoBase::novoIdentificador()), texto(idNegocio),
                                texto(CenarioContatos::kUsuario), texto(quando.toString("yyyy-MM-dd HH:mm:ss")),
                                texto(textoTarefa), texto(status)));
    }

    void interesse(const QString& idNegocio, const QString& produto)
    {
        fBase.executar(QString("INSERT INTO INTERESSES_SERVICOS_NEGOCIOS(ID_INTERESSE_SERVICO, ID_NEGOCIO) SELECT "
                               "ID_INTERESSE_SERVICO, %1 FROM INTERESSES_SERVICOS WHERE NOME = %2")
                           .arg(texto(idNegocio), texto(produto)));
    }

private:
    static QString texto(const QString& valor) { return "'" + QString(valor).replace("'", "''") + "'"; }
    static QString data(const QDate& d) { return d.isValid() ? texto(d.toString("yyyy-MM-dd")) : "NULL"; }

    TBaseTeste& fBase;
};

// Carteira comum aos testes do navegador de negócios, vista pela conta kUsuario
// (relógio em 15/03/2025, um sábado: semana de 10 a 16 de março).
//   Ana Souza (pública, da conta) com dois telefones, e-mail e CPF;
//   Carla Mota (pública, de outra conta); Bruno Lima (privado de outra conta).
//   título             contato  início      término     valor        etapa res nota vis dono
//   "Meu privado"      Ana      01/12/2024  12/03/2025  20,0050      0     1   "10" 1   conta
//   "Projeto sigiloso" Carla    05/01/2025  31/03/2025  5000         2     0   "06" 1   outra
//   "Consultoria"      Ana      01/02/2025  30/04/2025  1.000.000    4     2   "08" 0   conta
//   "Venda de software" Ana     10/03/2025  14/03/2025  1.234,56     0     0   "07" 0   conta
//   "Locação de sala"  Carla    11/03/2025  16/03/2025  250          1     1   "ab" 0   outra
//   "Contrato Bruno"   Bruno    17/03/2025  10/05/2025  10,0050      0     0   "05" 0   outra
struct CarteiraDeNegocios {
    TBaseTeste base;
    QString ana, carla, bruno;
    QString meuPrivado, sigiloso, consultoria, venda, locacao, contratoBruno;

    CarteiraDeNegocios()
    {
        CenarioContatos contatos(base);
        ana = contatos.contato("Ana Souza");
        contatos.telefone(ana, "11987654321");
        contatos.telefone(ana, "1133334444", "COMERCIAL");
        contatos.web(ana, "ana@exemplo.com.br");
        contatos.documento(ana, "12345678909");
        carla = contatos.contato("Carla Mota", QDate(1985, 6, 1), "Clientes", "Ativo", "0",
                                 CenarioContatos::kOutroUsuario);
        bruno = contatos.contato("Bruno Lima", QDate(1970, 1, 1), "Clientes", "Ativo", "1",
                                 CenarioContatos::kOutroUsuario);

        CenarioNegocios negocios(base);
        using N = CenarioNegocios::Negocio;
        const QString outra = CenarioContatos::kOutroUsuario;
        meuPrivado = negocios.negocio(ana, N{"Meu privado", "20.005", {2024, 12, 1}, {2025, 3, 12}, "0", "1", "10",
                                             "1"});
        sigiloso = negocios.negocio(carla, N{"Projeto sigiloso", "5000", {2025, 1, 5}, {2025, 3, 31}, "2", "0", "06",
                                             "1", outra});
        consultoria = negocios.negocio(ana, N{"Consultoria", "1000000", {2025, 2, 1}, {2025, 4, 30}, "4", "2", "08",
                                              "0", CenarioContatos::kUsuario, "cliente antigo"});
        venda = negocios.negocio(ana, N{"Venda de software", "1234.56", {2025, 3, 10}, {2025, 3, 14}, "0", "0", "07"});
        locacao = negocios.negocio(carla, N{"Locação de sala", "250", {2025, 3, 11}, {2025, 3, 16}, "1", "1", "ab",
                                            "0", outra});
        negocios.historico(locacao, "Reunião marcada com o síndico");
        contratoBruno = negocios.negocio(bruno, N{"Contrato Bruno", "10.005", {2025, 3, 17}, {2025, 5, 10}, "0", "0",
                                                  "05", "0", outra});
    }
};
