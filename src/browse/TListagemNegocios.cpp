/*
 * Fills the deals grid through TGradeNavegador::preencher, one row per record. The column order is
 * fixed by the Coluna enum and matches cabecalhos, and fTotal keeps a running sum of the listed
 * values.
 */
#include "browse/TListagemNegocios.h"

#include "db/TConsulta.h"
#include "browse/TGradeNavegador.h"
#include "browse/TIdentificadorDono.h"
#include "model/TNegocio.h"
#include "util/TFormatos.h"

namespace {
// The enumerators double as column indexes 0 to 6, in the order of cabecalhos.
enum Coluna { Nome, Titulo, Valor, Inicio, Termino, Etapa, Resultado };
}

TListagemNegocios::TListagemNegocios(TGradeHtml& grade)
    : fGrade(grade)
{
}

const QStringList& TListagemNegocios::cabecalhos()
{
    static const QStringList cabecalhos{"Nome", "Título", "Valor", "Início", "Término", "Etapa", "Resultado"};
    return cabecalhos;
}

TGradeHtml::Forma TListagemNegocios::marcadorDaNota(const QString& nota)
{
    bool ok = false;
    // Surrounding spaces are ignored: " 7 " reads as 7 and gets the upward triangle, while "9"
    // gets the star.
    const int valor = nota.trimmed().toInt(&ok);
    if (ok && valor >= 8 && valor <= 10)
        return TGradeHtml::Forma::Estrela;
    if (ok && (valor == 6 || valor == 7))
        return TGradeHtml::Forma::TrianguloAcima;
    return TGradeHtml::Forma::TrianguloAbaixo;
}

int TListagemNegocios::preencher(TConsulta& q)
{
    // Reset before filling so that total() reflects only this listing.
    fTotal = TDinheiro();
    return TGradeNavegador::preencher(fGrade, q, [this](const TConsulta& linha) { adicionarNegocio(linha); });
}

void TListagemNegocios::adicionarNegocio(const TConsulta& q)
{
    const QString idPessoa = q.campoTexto("ID_PESSOA");
    const TDinheiro valor = q.campoDinheiro("VALOR_NEGOCIO");
    const int linha = fGrade.adicionarLinha();
    // ID_PESSOA goes in as the owner and ID_NEGOCIO as the row's own identifier.
    fGrade.setObjetoLinha(linha, std::make_unique<TIdentificadorDono>(idPessoa, q.campoTexto("ID_NEGOCIO")));
    fGrade.setForma(linha, Nome, marcadorDaNota(q.campoTexto("NOTA")), Qt::red);
    fGrade.setCelula(linha, Nome, TGradeNavegador::escapar(q.campoTexto("NOME_PESSOA")));
    fGrade.setCelula(linha, Titulo, TGradeNavegador::escapar(q.campoTexto("TITULO")));
    fGrade.setCelula(linha, Valor, valor.textoExibicao());
    fGrade.setCelula(linha, Inicio, TFormatos::textoData(q.campoData("DATA_INICIAR")));
    fGrade.setCelula(linha, Termino, TFormatos::textoData(q.campoData("DATA_TERMINAR")));
    fGrade.setCelula(linha, Etapa, TNegocio::retornaEtapas(q.campoTexto("ETAPAS")));
    fGrade.setCelula(linha, Resultado, TNegocio::retornaResultado(q.campoTexto("RESULTADO")));
    // Sums every listed value; with no records the total stays at its reset value.
    fTotal = fTotal + valor;
}
