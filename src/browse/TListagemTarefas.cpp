/*
 * Fills the tasks grid through TGradeNavegador::preencher, one row per task. Each task's RTF body
 * becomes escaped HTML, and the row grows to fit it.
 */
#include "browse/TListagemTarefas.h"

#include "browse/TGradeHtml.h"
#include "browse/TGradeNavegador.h"
#include "browse/TIdentificadorDono.h"
#include "db/TConsulta.h"
#include "model/TNegocioConstantes.h"
#include "util/TConversorRtf.h"
#include "util/TDinheiro.h"

namespace {
// The enumerators before Texto take 0 to 3, and Texto takes the class constant so code outside
// this file can reach the text column.
enum Coluna { Contato, Titulo, Valor, DataHora, Texto = TListagemTarefas::kColunaTexto };
// Folga acima e abaixo do texto das linhas ajustadas.
constexpr int kMargem = 6;
}

TListagemTarefas::TListagemTarefas(TGradeHtml& grade)
    : fGrade(grade)
{
}

const QStringList& TListagemTarefas::cabecalhos()
{
    static const QStringList cabecalhos{"Contato", "Título", "Valor", "Data Hora", "Texto"};
    return cabecalhos;
}

QString TListagemTarefas::textoDaCelula(const QByteArray& rtf)
{
    // Escaping runs before newlines become <br>, or the tags would be escaped too: "a<b\nc"
    // becomes "a&lt;b<br>c".
    return TGradeNavegador::escapar(TConversorRtf::textoPlano(rtf).trimmed()).replace('\n', QLatin1String("<br>"));
}

int TListagemTarefas::preencher(TConsulta& q)
{
    return TGradeNavegador::preencher(fGrade, q, [this](const TConsulta& linha) { adicionarTarefa(linha); });
}

// O texto inteiro da tarefa fica à vista: a linha cresce com ele.
void TListagemTarefas::adicionarTarefa(const TConsulta& q)
{
    const int linha = fGrade.adicionarLinha();
    // ID_NEGOCIO is the owner and ID_TAREFA the row's own identifier.
    fGrade.setObjetoLinha(linha,
                          std::make_unique<TIdentificadorDono>(q.campoTexto("ID_NEGOCIO"), q.campoTexto("ID_TAREFA")));
    const QColor cor = TCores::paraQColor(TNegocioConstantes::retornaStatusCor(q.campoTexto("STATUS")));
    fGrade.setForma(linha, Contato, TGradeHtml::Forma::Retangulo, cor);
    fGrade.setCelula(linha, Contato, TGradeNavegador::escapar(q.campoTexto("NOME")));
    fGrade.setCelula(linha, Titulo, TGradeNavegador::escapar(q.campoTexto("TITULO")));
    fGrade.setCelula(linha, Valor, q.campoDinheiro("VALOR_NEGOCIO").textoExibicao());
    fGrade.setCelula(linha, DataHora, q.campoDataHora("DATA_HORA_EFETIVA").toString("dd/MM/yyyy HH:mm"));
    fGrade.setCelula(linha, Texto, textoDaCelula(q.campoBlob("TEXTO")));
    // The height is fitted last, once every cell has its text.
    fGrade.ajustarAlturaLinha(linha, kMargem);
}
