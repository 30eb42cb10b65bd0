/*
 * Normalises a search text once, keeping its longest word and up to a word's length of its digits.
 * achados turns that state into SQL: candidate ids are gathered cheaply by word or digit prefix,
 * deduplicated, and only those are checked with "containing" on the chosen index columns.
 * parametros must then run on the query holding that SQL, binding each parameter with the
 * constructor's suffix.
 */
#include "browse/TPesquisaIndice.h"

#include "db/TConsulta.h"
#include "db/TIndicePesquisa.h"
#include "util/TTextoPesquisa.h"

namespace {

// The id column, per-record text table and word table for one record type.
struct Tabelas {
    const char* chave;
    const char* texto;
    const char* palavras;
};

Tabelas tabelas(TPesquisaIndice::Tipo tipo)
{
    switch (tipo) {
    case TPesquisaIndice::Tipo::Pessoas:
        return {"id_pessoa", "pesquisa_pessoas", "palavras_pessoas"};
    case TPesquisaIndice::Tipo::Negocios:
        return {"id_negocio", "pesquisa_negocios", "palavras_negocios"};
    case TPesquisaIndice::Tipo::Tarefas:
        // Tarefas, like any value outside the enum, reaches the fallback below.
        break;
    }
    return {"id_tarefa", "pesquisa_tarefas", "palavras_tarefas"};
}

} // namespace

TPesquisaIndice::TPesquisaIndice(const QString& texto, const QString& sufixo)
    : fSufixo(sufixo),
      fNormalizado(TTextoPesquisa::normalizar(texto)),
      fPalavra(TTextoPesquisa::palavraMaisLonga(fNormalizado)),
      fDigitos(TTextoPesquisa::digitos(texto).left(TTextoPesquisa::kTamanhoPalavra))
{
    // Too few digits to search reliably, so digit conditions are skipped entirely.
    fTemDigitos = fDigitos.size() >= TTextoPesquisa::kMenorTrechoDigitos;
    // Um número mais curto que os finais guardados não acha pelo começo deles: sem
    // palavra, os candidatos são todos.
    if (TTextoPesquisa::soDigitos(fPalavra) && fPalavra.size() < TTextoPesquisa::kMenorTrechoDigitos)
        fPalavra.clear();
}

QString TPesquisaIndice::achados(Tipo tipo, const QStringList& colunas, bool porDigitos) const
{
    const Tabelas t = tabelas(tipo);
    const QString chave = QString::fromLatin1(t.chave);
    const QString palavras = QString::fromLatin1(t.palavras);
    // Digit matching needs both the caller's request and enough digits in the text.
    const bool digitos = porDigitos && fTemDigitos;
    QStringList candidatos;
    // A longest word made only of digits is matched by prefix in the words table.
    if (TTextoPesquisa::soDigitos(fPalavra))
        candidatos << "select pp." + chave + " as id from " + palavras + " pp where pp.palavra starting with "
                + parametro("PALAVRA");
    else if (!fPalavra.isEmpty())
        // Do vocabulário às palavras pelo índice delas: com palavras muito repetidas (textos
        // de tarefa parecidos) o banco preferiria percorrer a tabela das palavras inteira e
        // procurar cada uma no vocabulário; a expressão do lado do vocabulário o impede.
        candidatos << "select pp." + chave + " as id from vocabulario v join " + palavras
                + " pp on pp.palavra = v.palavra || '' where v.palavra containing " + parametro("PALAVRA");
    else
        candidatos << "select ps." + chave + " as id from " + QString::fromLatin1(t.texto) + " ps";
    // Adds candidates by digit prefix, so a record matched only by its digits is not lost when the
    // word narrows the candidates. Without a word, the whole table is already the candidate set.
    if (digitos && !fPalavra.isEmpty())
        candidatos << "select pp." + chave + " as id from " + palavras + " pp where pp.palavra starting with "
                + parametro("TRECHO");
    QStringList condicoes;
    for (const QString& coluna : colunas)
        condicoes << "x." + coluna + " containing " + parametro("TEXTO");
    if (digitos)
        condicoes << "x.digitos containing " + parametro("DIGITOS");
    // The distinct keeps each id once even when both candidate branches return it.
    return "select x." + chave + " as id from (select distinct c.id from (" + candidatos.join(" union all ")
        + ") c) m join " + QString::fromLatin1(t.texto) + " x on x." + chave + " = m.id where ("
        + condicoes.join(" or ") + ")";
}

void TPesquisaIndice::parametros(TConsulta& q) const
{
    // Refreshes pending index entries before binding, so recent changes are found.
    TIndicePesquisa::atualizar(q.nomeConexao());
    q.setTextoInteiro("TEXTO" + fSufixo, fNormalizado);
    q.setTextoInteiro("PALAVRA" + fSufixo, fPalavra);
    // The same digits serve as a prefix for candidates (TRECHO) and as a substring test (DIGITOS).
    q.setTextoInteiro("TRECHO" + fSufixo, fDigitos);
    q.setTextoInteiro("DIGITOS" + fSufixo, fDigitos);
}
