/*
 * Turns free text into the form the search index compares: normalizar strips accents, folds case
 * and collapses whitespace, and palavras splits that form into distinct words. digitos and
 * finaisDeDigitos turn a phone or document number into suffixes, so a prefix lookup finds any
 * stretch of it.
 */
#include "util/TTextoPesquisa.h"

#include <QSet>

QString TTextoPesquisa::normalizar(const QString& texto)
{
    QString saida;
    saida.reserve(texto.size());
    bool espaco = false;
    // NFKD splits "ã" into "a" plus a combining tilde, which the next check drops, so "JOÃO"
    // becomes "joao".
    for (const QChar c : texto.normalized(QString::NormalizationForm_KD)) {
        if (c.category() == QChar::Mark_NonSpacing)
            continue;
        if (c.isSpace()) {
            // A whitespace run only marks a pending space, which is emitted before the next kept
            // character; leading and trailing runs never produce one, so "  a  b " gives "a b".
            espaco = !saida.isEmpty();
            continue;
        }
        if (espaco)
            saida += ' ';
        espaco = false;
        saida += c.toCaseFolded();
    }
    return saida;
}

QString TTextoPesquisa::digitos(const QString& texto)
{
    QString saida;
    for (const QChar c : texto)
        if (c >= '0' && c <= '9')
            saida += c;
    return saida;
}

QStringList TTextoPesquisa::palavras(const QString& normalizado)
{
    QStringList lista;
    QSet<QString> vistas;
    QString atual;
    auto fechar = [&] {
        if (!atual.isEmpty()) {
            // Words are cut before the duplicate check, so two long words sharing their first 30
            // characters yield a single entry.
            const QString palavra = atual.left(kTamanhoPalavra);
            if (!vistas.contains(palavra)) {
                vistas.insert(palavra);
                lista << palavra;
            }
        }
        atual.clear();
    };
    for (const QChar c : normalizado) {
        if (c.isLetterOrNumber())
            atual += c;
        else
            fechar();
    }
    fechar();
    return lista;
}

QStringList TTextoPesquisa::finaisDeDigitos(const QString& digitos)
{
    QStringList finais;
    // Keeps every suffix of at least 3 digits: "12345" gives "12345", "2345", "345". Fewer than 3
    // digits give an empty list.
    for (int i = 0; i + kMenorTrechoDigitos <= digitos.size(); ++i)
        finais << digitos.mid(i).left(kTamanhoPalavra);
    return finais;
}

QString TTextoPesquisa::palavraMaisLonga(const QString& normalizado)
{
    QString maior;
    for (const QString& palavra : palavras(normalizado))
        if (palavra.size() > maior.size())
            maior = palavra;
    return maior;
}

bool TTextoPesquisa::soDigitos(const QString& palavra)
{
    return !palavra.isEmpty() && digitos(palavra).size() == palavra.size();
}
