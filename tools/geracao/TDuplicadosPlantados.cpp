/*
 * Plants copies of public contacts for the duplicate search to find. plantar reads the first
 * public contacts by identifier and inserts a public copy of each whose OBSERVACAO names the
 * original. A turn that cycles from 0 to 3 adds one proof row from kProvas, or on the last turn
 * only alters the name. Every new identifier is derived by idDerivado from the original's, so the
 * same base always yields the same rows. Each statement goes through executar, which throws on
 * failure.
 */
#include "TDuplicadosPlantados.h"


#include <QCryptographicHash>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <stdexcept>

// Followed by the original's identifier in the copy's OBSERVACAO.
const QString TDuplicadosPlantados::kPrefixoObservacao = QStringLiteral("Cópia de ");

namespace {

// Decomposes to NFD and drops the non-spacing marks, so "José" becomes "Jose".
QString semAcentos(const QString& texto)
{
    QString resultado;
    for (const QChar c : texto.normalized(QString::NormalizationForm_D))
        if (c.category() != QChar::Mark_NonSpacing)
            resultado += c;
    return resultado;
}

// Upper-case hex MD5 of "duplicado:<papel>:<original>", 32 characters long. papel keeps the copy's
// key and its proof row's key apart even though both come from the same original.
QString idDerivado(const QString& original, const char* papel)
{
    return QString::fromLatin1(
        QCryptographicHash::hash((QString("duplicado:") + papel + ":" + original).toUtf8(), QCryptographicHash::Md5)
            .toHex()
            .toUpper());
}

// Prepares, binds valores in placeholder order and executes; failures throw with the SQL text
// attached.
void executar(QSqlQuery& q, const QString& sql, const QVariantList& valores)
{
    if (!q.prepare(sql))
        throw std::runtime_error((q.lastError().text() + '\n' + sql).toStdString());
    for (const QVariant& valor : valores)
        q.addBindValue(valor);
    if (!q.exec())
        throw std::runtime_error((q.lastError().text() + '\n' + sql).toStdString());
}

// O detalhe do original que a cópia repete, com o valor escrito como a cópia o escreve.
const struct {
    // Indexed by turn 0 to 2, tabela is also the papel for the proof's identifier. Each copia
    // statement binds (new id, copy id, original id), and when the original has no matching row
    // its SELECT is empty and no proof is inserted.
    const char* tabela;
    const char* copia;
} kProvas[] = {
    {"DOCUMENTOS",
     "INSERT INTO DOCUMENTOS(ID_DOCUMENTO, ID_PESSOA, ID_TIPO_DOCUMENTO, VALOR) SELECT FIRST 1 ?, ?, d.ID_TIPO_DOCUMENTO, "
     "d.VALOR FROM DOCUMENTOS d JOIN TIPO_DOCUMENTOS t ON t.ID_TIPO_DOCUMENTO = d.ID_TIPO_DOCUMENTO WHERE "
     "d.ID_PESSOA = ? AND t.NOME IN ('CPF', 'CNPJ')"},
    {"HP_MIDIAS_SOCIAIS",
     "INSERT INTO HP_MIDIAS_SOCIAIS(ID_HP_MIDIAS_SOCIAIS, ID_PESSOA, ID_TIPO_MIDIA_SOCIAL, URL) SELECT FIRST 1 ?, ?, "
     "m.ID_TIPO_MIDIA_SOCIAL, UPPER(m.URL) FROM HP_MIDIAS_SOCIAIS m JOIN HP_TIPOS_MIDIA_SOCIAL t ON "
     "t.ID_TIPO_MIDIA_SOCIAL = m.ID_TIPO_MIDIA_SOCIAL WHERE m.ID_PESSOA = ? AND t.NOME = 'EMAIL'"},
    {"TELEFONES",
     "INSERT INTO TELEFONES(ID_TELEFONE, ID_PESSOA, ID_OPERADORA, ID_TIPO_TELEFONE, DD, NUMERO, WHATSAPP) SELECT FIRST 1 "
     "?, ?, f.ID_OPERADORA, f.ID_TIPO_TELEFONE, '', '55' || f.NUMERO, f.WHATSAPP FROM TELEFONES f WHERE f.ID_PESSOA = ? "
     "ORDER BY f.ID_TELEFONE"},
};

} // namespace

int TDuplicadosPlantados::plantar(const QSqlDatabase& banco, int quantidade)
{
    // FIRST limits the originals to quantidade. With fewer public contacts the loop simply ends
    // sooner and the count returned is smaller.
    QSqlQuery originais(banco);
    executar(originais,
             QString("SELECT FIRST %1 ID_PESSOA, NOME FROM PESSOAS WHERE VISIBILIDADE = '0' ORDER BY ID_PESSOA")
                 .arg(quantidade),
             {});
    QSqlQuery q(banco);
    int plantados = 0;
    for (; originais.next(); ++plantados) {
        const QString original = originais.value(0).toString();
        const QString nome = originais.value(1).toString();
        // The copy's key, which is the same for the same original on every run.
        const QString copia = idDerivado(original, "PESSOAS");
        // Cycles 0, 1, 2, 3, so the fifth copy (plantados 4) gets turn 0, a document. On turn 3
        // "José Silva" becomes "  JOSE  SILVA ". Otherwise the first copy, for example, is named
        // "Cadastro repetido 1".
        const int turno = plantados % 4;
        // Fora do turno do nome, a cópia tem um nome que não repete o de ninguém.
        const QString nomeDaCopia = turno == 3
            ? "  " + semAcentos(nome).toUpper().replace(" ", "  ") + " "
            : QString("Cadastro repetido %1").arg(plantados + 1);
        // Date, group, type, status and user are copied from the original in the same statement,
        // and visibility is forced to '0'.
        executar(q,
                 "INSERT INTO PESSOAS(ID_PESSOA, NOME, DATA_NASCIMENTO_FUNDACAO, OBSERVACAO, VISIBILIDADE, ID_GRUPO, "
                 "TIPO_PESSOA, ID_STATUS, ID_USUARIO) SELECT ?, ?, DATA_NASCIMENTO_FUNDACAO, ?, '0', ID_GRUPO, "
                 "TIPO_PESSOA, ID_STATUS, ID_USUARIO FROM PESSOAS WHERE ID_PESSOA = ?",
                 {copia, nomeDaCopia, kPrefixoObservacao + original, original});
        // Turn 3 gets no proof row; the changed name is its only link to the original.
        if (turno < 3)
            executar(q, kProvas[turno].copia, {idDerivado(original, kProvas[turno].tabela), copia, original});
    }
    return plantados;
}
