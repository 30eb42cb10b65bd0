/*
 * Persists business deals in NEGOCIOS: an insert-or-update of every column, deletion, and loading
 * by id or by contact. Loads go through kSelectNegocios and lerLinha, which takes the deal value
 * from its exact text form. TListaNegocios reloads a contact's deals and builds display lines from
 * start date and title. retornaEtapas and retornaResultado turn stored codes into text from
 * constant tables.
 */
#include "model/TNegocio.h"

#include "db/TDataModuleGeral.h"
#include "model/TNegocioConstantes.h"

namespace {
// O driver do banco entrega NUMERIC com escala como double (e às vezes em notação
// científica: 1000000 vira "1e+06"); o valor vem também como texto, exato.
const QString kSelectNegocios = QStringLiteral(
    "SELECT N.*, CAST(N.VALOR_NEGOCIO AS VARCHAR(24)) AS VALOR_NEGOCIO_TEXTO FROM NEGOCIOS N ");

// A code outside the table, including a negative one from codigo, gives "Não definido". Example:
// code 1 with a three-entry table returns the second entry.
QString textoSimples(const QStringList& tabela, const QString& sValor)
{
    const int i = TNegocioConstantes::codigo(sValor);
    return i >= 0 && i < tabela.size() ? tabela.at(i) : QStringLiteral("Não definido");
}
}

// Default construction delegates to the id constructor with a newly generated identifier.
TNegocio::TNegocio()
    : TNegocio(novoIdentificador())
{
}

TNegocio::TNegocio(const QString& pIdNegocio)
{
    fIdentificador = pIdNegocio;
}

void TNegocio::SQL_Insert()
{
    TConsulta& q = DataModuleGeral->FDQuery1;
    q.novoSql("UPDATE OR INSERT INTO NEGOCIOS(ID_NEGOCIO, ID_PESSOA, ID_USUARIO, TITULO, DATA_INICIAR, DATA_TERMINAR, "
              "VALOR_NEGOCIO, ETAPAS, OBSERVACAO, RESULTADO, VISIBILIDADE, NOTA, VERSAO) VALUES(:ID_NEGOCIO, :ID_PESSOA, "
              ":ID_USUARIO, :TITULO, :DATA_INICIAR, :DATA_TERMINAR, :VALOR_NEGOCIO, :ETAPAS, :OBSERVACAO, "
              ":RESULTADO, :VISIBILIDADE, :NOTA, :VERSAO)");
    q.setId("ID_NEGOCIO", fIdentificador);
    q.setId("ID_PESSOA", fIdPessoa);
    q.setId("ID_USUARIO", fIdUsuario);
    q.setTexto("TITULO", fTitulo, 100);
    q.setData("DATA_INICIAR", fDataIniciar);
    q.setData("DATA_TERMINAR", fDataTerminar);
    q.setDinheiro("VALOR_NEGOCIO", fValorNegocio);
    q.setTexto("ETAPAS", fEtapas, 2);
    q.setTexto("OBSERVACAO", fObservacao, 500);
    q.setTexto("RESULTADO", fResultado, 2);
    q.setTexto("VISIBILIDADE", fVisibilidade, 1);
    q.setTexto("NOTA", fNota, 2);
    // The stored VERSAO is the value returned by fVersao.proxima(), not the loaded one.
    q.setValor("VERSAO", fVersao.proxima());
    q.executar();
}

void TNegocio::SQL_Delete()
{
    // The base deletion runs before the deal row is removed.
    TTipoBase::SQL_Delete();
    TConsulta& q = DataModuleGeral->FDQuery1;
    q.novoSql("DELETE FROM NEGOCIOS WHERE ID_NEGOCIO = :ID");
    // Mesmo corte da gravação: a chave apagada é a que foi gravada.
    q.setId("ID", fIdentificador);
    q.executar();
}

void TNegocio::lerLinha(const TConsulta& q)
{
    fIdentificador = q.campoTexto("ID_NEGOCIO");
    fIdPessoa = q.campoTexto("ID_PESSOA");
    fIdUsuario = q.campoTexto("ID_USUARIO");
    fTitulo = q.campoTexto("TITULO");
    fDataIniciar = q.campoData("DATA_INICIAR");
    fDataTerminar = q.campoData("DATA_TERMINAR");
    // This column exists only in queries built from kSelectNegocios; a plain SELECT of NEGOCIOS
    // lacks it.
    fValorNegocio = q.campoDinheiro("VALOR_NEGOCIO_TEXTO");
    fEtapas = q.campoTexto("ETAPAS");
    fObservacao = q.campoTexto("OBSERVACAO");
    fResultado = q.campoTexto("RESULTADO");
    fVisibilidade = q.campoTexto("VISIBILIDADE");
    fNota = q.campoTexto("NOTA");
    // Records the version read, which the next SQL_Insert passes to proxima().
    fVersao.carregada(q.campoInteiro("VERSAO"));
}

void TNegocio::SQL_PegaDados()
{
    TConsulta& q = DataModuleGeral->FDQuery1;
    q.novoSql(kSelectNegocios + "WHERE N.ID_NEGOCIO = :ID_NEGOCIO");
    q.setId("ID_NEGOCIO", fIdentificador);
    q.abrir();
    // If no row matches the id, the fields keep their previous values.
    for (; !q.eof(); q.proximo())
        lerLinha(q);
    q.fechar();
}

void TNegocio::Assign(const TTipoBase& Source)
{
    const auto& origem = mesmaClasse<TNegocio>(*this, Source);
    fIdentificador = origem.fIdentificador;
    fTitulo = origem.fTitulo;
    fIdPessoa = origem.fIdPessoa;
    fIdUsuario = origem.fIdUsuario;
    fObservacao = origem.fObservacao;
    fDataIniciar = origem.fDataIniciar;
    fDataTerminar = origem.fDataTerminar;
    fValorNegocio = origem.fValorNegocio;
    fEtapas = origem.fEtapas;
    fResultado = origem.fResultado;
    fVisibilidade = origem.fVisibilidade;
    fNota = origem.fNota;
    // The version is copied too, so a copy saves with the same next version as the original.
    fVersao = origem.fVersao;
}

QString TNegocio::retornaEtapas(const QString& sValor) { return textoSimples(TNegocioConstantes::Etapas(), sValor); }

QString TNegocio::retornaResultado(const QString& sValor)
{
    return textoSimples(TNegocioConstantes::Resultados(), sValor);
}

TStringList& TListaNegocios::strings()
{
    // Any items loaded earlier are discarded before the reload.
    clear();
    TConsulta& q = DataModuleGeral->FDQuery1;
    // Deals are ordered by start date, then title, then value.
    q.novoSql(kSelectNegocios + "WHERE N.ID_PESSOA = :ID_PESSOA ORDER BY N.DATA_INICIAR, N.TITULO, N.VALOR_NEGOCIO");
    q.setId("ID_PESSOA", idPessoa);
    q.abrir();
    for (; !q.eof(); q.proximo())
        addItem()->lerLinha(q);
    q.fechar();
    return montarStrings([](const TNegocio& n) {
        // Each display line is the start date in dd/MM/yyyy followed by a space and the trimmed
        // title.
        return n.DataIniciar().toString("dd/MM/yyyy") + " " + n.Titulo().trimmed();
    });
}
