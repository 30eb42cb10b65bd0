/*
 * Turns a joined contact result, one record per combination, into grid rows; consecutive records
 * with the same ID_PESSOA form one contact. preencher opens a name row per contact and builds that
 * contact's phone and web entries as HTML lists in fTelefones and fWeb. fecharContato closes these
 * lists and appends them as merged rows before the next contact starts. Entries already in a list
 * are skipped, and lists with only empty entries never become rows.
 */
#include "browse/TListagemContatos.h"

#include "db/TConsulta.h"
#include "browse/TGradeHtml.h"
#include "browse/TGradeNavegador.h"
#include "browse/TIdentificador.h"
#include "util/TCores.h"
#include "util/TFormatos.h"
#include "util/TUtils.h"


namespace {
const QString kAbreLista = QStringLiteral("<UL>");
const QString kFechaLista = QStringLiteral("</UL>");
// Uma lista que só tem isso (ou menos) não mostra nada: "<UL><LI>()</UL>".
constexpr int kTamanhoListaVazia = 20;
// Cor do marcador quando o status não tem uma cor válida.
const QColor kCorSemStatus(0xC0, 0xC0, 0xC0);
}

TListagemContatos::TListagemContatos(TGradeHtml& grade, int forma)
    : fGrade(grade), fForma(forma)
{
}

QString TListagemContatos::textoSemDados()
{
    return TGradeNavegador::textoSemDados();
}

int TListagemContatos::preencher(TConsulta& q)
{
    TGradeHtml::Lote lote(fGrade);
    fGrade.limpar();
    fContatos = 0;
    fTelefones = kAbreLista;
    fWeb = kAbreLista;

    // Agrupa pelo identificador: dois contatos de mesmo nome são duas linhas.
    QString idAnterior;
    TGradeNavegador::Respiro respiro;
    for (; !q.eof(); q.proximo()) {
        const QString id = q.campoTexto("ID_PESSOA");
        // fContatos == 0 makes the first record always open a contact, even when its ID_PESSOA is
        // empty and so equals the initial idAnterior.
        const bool novoContato = fContatos == 0 || id != idAnterior;
        if (novoContato) {
            // The previous contact's list rows are added before the new name row, so they sit
            // right under their own contact.
            if (fContatos > 0)
                fecharContato();
            fTelefones = kAbreLista;
            fWeb = kAbreLista;
            abrirContato(q, id);
        } else {
            // On a repeated record, a list holding only one empty entry from the previous record
            // is reset before anything new is appended.
            descartarListasVazias();
        }
        acrescentarEntradas(q);
        // On a new contact the check runs after appending, because the lists were just reset.
        if (novoContato)
            descartarListasVazias();
        idAnterior = id;
        respiro.talvez();
    }
    // The last contact has no following record to close it.
    if (fContatos > 0)
        fecharContato();
    else
        TGradeNavegador::mostrarSemDados(fGrade);
    return fContatos;
}

void TListagemContatos::abrirContato(const TConsulta& q, const QString& id)
{
    const int linha = fGrade.adicionarLinha();
    fGrade.setObjetoLinha(linha, std::make_unique<TIdentificador>(id));
    const QString nome = q.campoTexto("NOME");
    const QColor cor = TCores::paraQColor(TCores::corDoTexto(q.campoTexto("COR")));
    // A status color that isn't valid falls back to the gray marker.
    fGrade.setForma(linha, 0, TGradeHtml::Forma::Retangulo, cor.isValid() ? cor : kCorSemStatus);
    fGrade.setCelula(linha, 0,
                     "<font size=\"12\">" + TGradeNavegador::escapar(nome) + "</font><font size=\"8\"> ("
                         + TGradeNavegador::escapar(q.campoTexto("NOME_GRUPO")) + ")</font>");
    // Name rows are 5 pixels taller than the default.
    fGrade.setAlturaLinha(linha, fGrade.alturaPadrao() + 5);
    fGrade.setCelula(linha, 1, TFormatos::textoData(q.campoData("DATA")));
    // fContatos also drives the first-contact test in preencher.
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
    const QString url = TGradeNavegador::escapar(q.campoTexto("URL"));
    // This is a substring check against the whole list, because the join repeats the same address
    // once per other combination. An empty address is never treated as a repeat.
    if (!url.isEmpty() && fWeb.contains(url))
        return;
    const QString observacao = TGradeNavegador::escapar(q.campoTexto("OBS_URL"));
    fWeb += "<LI>" + url + "(" + TGradeNavegador::escapar(q.campoTexto("NOME_TM"))
        + (observacao.isEmpty() ? QStringLiteral(")") : " - " + observacao + ")");
}

void TListagemContatos::acrescentarTelefone(const TConsulta& q)
{
    const QString numero = TUtils::SomenteNumerosTelefone(q.campoTexto("NUMERO"));
    if (!numero.isEmpty() && fTelefones.contains(numero))
        return;
    fTelefones += "<LI>" + numero + "(" + TGradeNavegador::escapar(q.campoTexto("TIPO_NOME")) + "-"
        + TGradeNavegador::escapar(q.campoTexto("OPERADORA_NOME")) + ")"
        + (q.campoTexto("WHATSAPP") == QLatin1String("S") ? QStringLiteral("<b> whatsapp </b>") : QString());
}

// Contato sem telefone ou sem endereço web deixa na lista uma entrada vazia.
void TListagemContatos::descartarListasVazias()
{
    // Only exact matches count: these are lists holding a single entry whose fields were all
    // empty.
    if (fWeb == QLatin1String("<UL><LI>()"))
        fWeb = kAbreLista;
    if (fTelefones == QLatin1String("<UL><LI>(-)"))
        fTelefones = kAbreLista;
}

void TListagemContatos::fecharContato()
{
    fTelefones += kFechaLista;
    fWeb += kFechaLista;
    // Once closed, a list with only an empty entry is at most "<UL><LI>(-)</UL>", 16 characters.
    // That is under the 20-character limit, so no row is added.
    if (fTelefones.size() > kTamanhoListaVazia && (fForma == NomeTelefoneEmail || fForma == NomeTelefone))
        adicionarLinhaLista(fTelefones.trimmed());
    if (fWeb.size() > kTamanhoListaVazia && (fForma == NomeTelefoneEmail || fForma == NomeEmail))
        adicionarLinhaLista(fWeb.trimmed());
}

void TListagemContatos::adicionarLinhaLista(const QString& lista)
{
    const int linha = fGrade.adicionarLinha();
    fGrade.setCelula(linha, 0, lista);
    // The list row is merged across all columns, and its height follows the wrapped HTML.
    fGrade.mesclar(linha, 0, fGrade.columnCount());
    fGrade.ajustarAlturaLinha(linha);
}
