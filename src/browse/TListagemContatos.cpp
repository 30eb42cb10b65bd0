#include "browse/TListagemContatos.h"

#include "app/TConsulta.h"
#include "browse/TGradeHtml.h"
#include "browse/TIdentificador.h"
#include "util/TCores.h"
#include "util/TFormatos.h"
#include "util/TUtils.h"

#include <QCoreApplication>
#include <QElapsedTimer>

namespace {
const QString kAbreLista = QStringLiteral("<UL>");
const QString kFechaLista = QStringLiteral("</UL>");
// Uma lista que só tem isso (ou menos) não mostra nada: "<UL><LI>()</UL>".
constexpr int kTamanhoListaVazia = 20;
// Cor do marcador quando o status não tem uma cor válida.
const QColor kCorSemStatus(0xC0, 0xC0, 0xC0);
// Intervalo em que a janela volta a atender durante uma listagem longa.
constexpr int kMsEntreEventos = 25;
}

TListagemContatos::TListagemContatos(TGradeHtml& grade, int forma)
    : fGrade(grade), fForma(forma)
{
}

// Numa passada só: equivale a trocar "&" primeiro e depois "<", ">" e aspas.
QString TListagemContatos::escapar(const QString& texto)
{
    QString resultado;
    resultado.reserve(texto.size());
    for (const QChar c : texto) {
        switch (c.unicode()) {
        case '&':
            resultado += QLatin1String("&amp;");
            break;
        case '<':
            resultado += QLatin1String("&lt;");
            break;
        case '>':
            resultado += QLatin1String("&gt;");
            break;
        case '"':
            resultado += QLatin1String("&quot;");
            break;
        default:
            resultado += c;
        }
    }
    return resultado;
}

QString TListagemContatos::textoSemDados()
{
    return QStringLiteral("<p align=\"center\"><font size=\"14\">Não <b>há</b> dados para serem  exibidos!</font></p>");
}

int TListagemContatos::preencher(TConsulta& q)
{
    TGradeHtml::Lote lote(fGrade);
    fGrade.limpar();
    fContatos = 0;
    fTelefones = kAbreLista;
    fWeb = kAbreLista;

    QString nomeAnterior;
    QElapsedTimer desdeEventos;
    desdeEventos.start();
    for (; !q.eof(); q.proximo()) {
        const QString nome = q.campoTexto("NOME");
        const bool novoContato = nome != nomeAnterior;
        if (novoContato) {
            if (fContatos > 0)
                fecharContato();
            fTelefones = kAbreLista;
            fWeb = kAbreLista;
            abrirContato(q, nome);
        } else {
            descartarListasVazias();
        }
        acrescentarEntradas(q);
        if (novoContato)
            descartarListasVazias();
        nomeAnterior = nome;
        // A janela continua se pintando numa listagem longa. Sem entrada do
        // usuário: um clique no meio da montagem começaria outra pesquisa na
        // mesma consulta.
        if (desdeEventos.elapsed() >= kMsEntreEventos) {
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            desdeEventos.restart();
        }
    }
    if (fContatos > 0)
        fecharContato();
    else
        mostrarSemDados();
    return fContatos;
}

void TListagemContatos::abrirContato(const TConsulta& q, const QString& nome)
{
    const int linha = fGrade.adicionarLinha();
    fGrade.setObjetoLinha(linha, std::make_unique<TIdentificador>(q.campoTexto("ID_PESSOA")));
    const QColor cor = TCores::paraQColor(TCores::corDoTexto(q.campoTexto("COR")));
    fGrade.setForma(linha, 0, TGradeHtml::Forma::Retangulo, cor.isValid() ? cor : kCorSemStatus);
    fGrade.setCelula(linha, 0,
                     "<font size=\"12\">" + escapar(nome) + "</font><font size=\"8\"> ("
                         + escapar(q.campoTexto("NOME_GRUPO")) + ")</font>");
    fGrade.setAlturaLinha(linha, fGrade.alturaPadrao() + 5);
    fGrade.setCelula(linha, 1, TFormatos::textoData(q.campoData("DATA")));
    ++fContatos;
}

// Só lê os campos de uma lista que a forma de exibição mostra, e só quando a
// entrada é nova: as linhas repetidas da junção custam a leitura de um campo.
void TListagemContatos::acrescentarEntradas(const TConsulta& q)
{
    if (fForma == NomeTelefoneEmail || fForma == NomeEmail)
        acrescentarWeb(q);
    if (fForma == NomeTelefoneEmail || fForma == NomeTelefone)
        acrescentarTelefone(q);
}

void TListagemContatos::acrescentarWeb(const TConsulta& q)
{
    const QString url = escapar(q.campoTexto("URL"));
    if (!url.isEmpty() && fWeb.contains(url))
        return;
    const QString observacao = escapar(q.campoTexto("OBS_URL"));
    fWeb += "<LI>" + url + "(" + escapar(q.campoTexto("NOME_TM"))
        + (observacao.isEmpty() ? QStringLiteral(")") : " - " + observacao + ")");
}

void TListagemContatos::acrescentarTelefone(const TConsulta& q)
{
    const QString numero = TUtils::SomenteNumerosTelefone(q.campoTexto("NUMERO"));
    if (!numero.isEmpty() && fTelefones.contains(numero))
        return;
    fTelefones += "<LI>" + numero + "(" + escapar(q.campoTexto("TIPO_NOME")) + "-"
        + escapar(q.campoTexto("OPERADORA_NOME")) + ")"
        + (q.campoTexto("WHATSAPP") == QLatin1String("S") ? QStringLiteral("<b> whatsapp </b>") : QString());
}

// Contato sem telefone ou sem endereço web deixa na lista uma entrada vazia.
void TListagemContatos::descartarListasVazias()
{
    if (fWeb == QLatin1String("<UL><LI>()"))
        fWeb = kAbreLista;
    if (fTelefones == QLatin1String("<UL><LI>(-)"))
        fTelefones = kAbreLista;
}

void TListagemContatos::fecharContato()
{
    fTelefones += kFechaLista;
    fWeb += kFechaLista;
    if (fTelefones.size() > kTamanhoListaVazia && (fForma == NomeTelefoneEmail || fForma == NomeTelefone))
        adicionarLinhaLista(fTelefones.trimmed());
    if (fWeb.size() > kTamanhoListaVazia && (fForma == NomeTelefoneEmail || fForma == NomeEmail))
        adicionarLinhaLista(fWeb.trimmed());
}

void TListagemContatos::adicionarLinhaLista(const QString& lista)
{
    const int linha = fGrade.adicionarLinha();
    fGrade.setCelula(linha, 0, lista);
    fGrade.mesclar(linha, 0, fGrade.columnCount());
    fGrade.ajustarAlturaLinha(linha);
}

void TListagemContatos::mostrarSemDados()
{
    const int linha = fGrade.adicionarLinha();
    fGrade.setAlturaLinha(linha, 30);
    fGrade.setCelula(linha, 0, textoSemDados());
    fGrade.mesclar(linha, 0, fGrade.columnCount());
}
