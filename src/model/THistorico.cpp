/*
 * Implements the history entry once for both contacts and businesses. The TDescricaoHistorico
 * parameter supplies the table and the owner column that go into each SQL text. Saving writes the
 * entry and then each attached file and its link. Reading a row loads the entry's type, and
 * SQL_PegaDados then adds the saved files. TListaHistoricos loads one owner's entries by date and
 * shows them as "date (type)=plain text". The explicit instantiations at the end are the
 * combinations this file provides.
 */
#include "model/THistorico.h"

#include "db/TDataModuleGeral.h"
#include "model/THistoricoNegocio.h"
#include "model/THistoricoPessoa.h"
#include "util/TConversorRtf.h"

#include <QLocale>

template <class L, const TDescricaoHistorico& D>
THistorico<L, D>::THistorico(const QString& pIdDono, const TTipoHistorico* pTipoHistorico)
    : fTipoHistorico(std::make_unique<TTipoHistorico>())
{
    // fIdDonoSql, which the SQL writes, stays empty here until setIdDono or lerLinha sets it.
    fIdentificadorDono = pIdDono;
    if (pTipoHistorico)
        fTipoHistorico->Assign(*pTipoHistorico);
}

template <class L, const TDescricaoHistorico& D>
THistorico<L, D>::~THistorico() = default;

template <class L, const TDescricaoHistorico& D>
QString THistorico<L, D>::textoPlano() const
{
    return TConversorRtf::textoPlano(fTexto);
}

template <class L, const TDescricaoHistorico& D>
void THistorico<L, D>::SQL_Insert()
{
    TTipoBase::SQL_Insert();
    // The owner column also names its parameter: for contacts, ID_PESSOA becomes ":ID_PESSOA".
    const QString coluna = D.colunaDono;
    TConsulta& q = DataModuleGeral->FDQuery1;
    q.novoSql(QStringLiteral("UPDATE OR INSERT INTO %1(ID_HISTORICO, %2, ID_TIPO_HISTORICO, DATA, TEXTO) "
                             "VALUES(:ID_HISTORICO, :%2, :ID_TIPO_HISTORICO, :DATA, :TEXTO)")
                  .arg(D.tabela, coluna));
    q.setId("ID_HISTORICO", fIdentificador);
    q.setId(coluna, fIdDonoSql);
    q.setId("ID_TIPO_HISTORICO", fTipoHistorico->Identificador());
    q.setData("DATA", fData);
    q.setBlob("TEXTO", fTexto);
    q.executar();

    // The list is pointed at the key only after the entry is written, so the links use any key the
    // base insert assigned.
    fListaArquivos.idHistorico = fIdentificador;
    for (int i = 0; i < fListaArquivos.count(); ++i) {
        auto* item = fListaArquivos.get(i);
        // Each file is saved before its link, so the link refers to a stored file. Its id is cut
        // to 32 characters.
        item->Arquivo()->SQL_Insert();
        item->setIdHistorico(TConsulta::cortar(fIdentificador, 32));
        item->SQL_Insert();
    }
}

template <class L, const TDescricaoHistorico& D>
void THistorico<L, D>::SQL_Delete()
{
    TConsulta& q = DataModuleGeral->FDQuery1;
    q.novoSql(QStringLiteral("DELETE FROM %1 WHERE ID_HISTORICO = :ID_HISTORICO ").arg(D.tabela));
    q.setTextoInteiro("ID_HISTORICO", fIdentificador);
    q.executar();
}

template <class L, const TDescricaoHistorico& D>
void THistorico<L, D>::lerLinha(const TConsulta& q)
{
    fIdentificador = q.campoTexto("ID_HISTORICO");
    fTipoHistorico->setIdentificador(q.campoTexto("ID_TIPO_HISTORICO"));
    fTipoHistorico->SQL_PegaDados();
    // The owner is read from the column that D names, for example ID_NEGOCIO for businesses.
    fIdDonoSql = q.campoTexto(D.colunaDono);
    fData = q.campoData("DATA");
    // Texto gravado vazio deixa o que já havia na memória.
    const QByteArray texto = q.campoBlob("TEXTO");
    if (!texto.isEmpty())
        fTexto = texto;
    // Only the list's key is updated here; its files are not loaded.
    fListaArquivos.idHistorico = fIdentificador;
}

template <class L, const TDescricaoHistorico& D>
void THistorico<L, D>::SQL_PegaDados()
{
    TConsulta& q = DataModuleGeral->FDQuery1;
    q.novoSql(QStringLiteral("SELECT * FROM %1 WHERE ID_HISTORICO = :ID_HISTORICO").arg(D.tabela));
    q.setTextoInteiro("ID_HISTORICO", fIdentificador);
    q.abrir();
    // The result is taken before the loop, because the loop moves the query to its end.
    const bool achou = !q.eof();
    for (; !q.eof(); q.proximo())
        lerLinha(q);
    q.fechar();
    // A lista de arquivos carrega no mesmo FDQuery1, já fechado.
    if (achou)
        fListaArquivos.stringsLista();
}

template <class L, const TDescricaoHistorico& D>
void THistorico<L, D>::Assign(const TTipoBase& Source)
{
    // THistorico here means this same instantiation, so a contact entry accepts only another
    // contact entry.
    const auto& origem = mesmaClasse<THistorico>(*this, Source);
    fIdentificador = origem.fIdentificador;
    fIdentificadorDono = origem.fIdentificadorDono;
    fData = origem.fData;
    fIdDonoSql = origem.fIdDonoSql;
    fTipoHistorico->Assign(*origem.fTipoHistorico);
    fTexto = origem.fTexto;
    fListaArquivos.idHistorico = fIdentificador;
    // The target's files are dropped, and each file item from the source is copied into a new
    // item.
    fListaArquivos.clear();
    for (int i = 0; i < origem.fListaArquivos.count(); ++i)
        fListaArquivos.addItem()->Assign(*origem.fListaArquivos.get(i));
}

template <class L, const TDescricaoHistorico& D>
QString THistorico<L, D>::textoExibicao() const
{
    // Mês abreviado do idioma do usuário, sem o ponto que o Qt põe em português
    // ("05/mar/15", não "05/mar./15").
    QString data;
    if (fData.isValid()) {
        QString mes = QLocale().monthName(fData.month(), QLocale::ShortFormat);
        if (mes.endsWith('.'))
            mes.chop(1);
        // The day and the two-digit year are zero-padded, so 2005 becomes "05". An invalid date
        // leaves this empty, and the text then starts with " (".
        data = QStringLiteral("%1/%2/%3").arg(fData.day(), 2, 10, QChar('0')).arg(mes).arg(fData.year() % 100, 2, 10, QChar('0'));
    }
    return data + " (" + fTipoHistorico->Nome().trimmed() + ")=" + textoPlano();
}

template <class T>
TStringList& TListaHistoricos<T>::carregar(const QString& idDono)
{
    this->clear();
    const QString coluna = T::kDescricao.colunaDono;
    TConsulta& q = DataModuleGeral->FDQuery1;
    // For contacts this becomes "SELECT * FROM HISTORICOS WHERE ID_PESSOA = :ID_PESSOA ORDER BY
    // DATA".
    q.novoSql(QStringLiteral("SELECT * FROM %1 WHERE %2 = :%2 ORDER BY DATA").arg(T::kDescricao.tabela, coluna));
    q.setId(coluna, idDono);
    q.abrir();
    for (; !q.eof(); q.proximo())
        this->addItem()->lerLinha(q);
    q.fechar();
    // The lines are rebuilt from the items just loaded.
    return stringsLista();
}

// The member definitions live in this .cpp, so only these explicit instantiations make them
// available to other files.
template class THistorico<TListaArquivosHistorico, Descricoes::HistoricoPessoa>;
template class THistorico<TListaArquivosHistoricoNegocio, Descricoes::HistoricoNegocio>;
template class TListaHistoricos<THistoricoPessoa>;
template class TListaHistoricos<THistoricoNegocio>;
