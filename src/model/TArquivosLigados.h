/*
 * Gives each of the four owner kinds its link class and list. Each link class passes its
 * description to TArquivoLigado and exposes the inherited fIdDono under the owner's name, so
 * IdPessoa, IdNegocio and IdHistorico all read and write that one stored owner id. Person and
 * business lists reload from the base by their own id field; history lists use
 * TListaArquivosDeHistorico and its public idHistorico.
 */
#pragma once
#include "model/TArquivoLigado.h"

// As quatro ligações de arquivos e suas listas: muda só a descrição e o nome do dono.

class TArquivoPessoa : public TArquivoLigado {
public:
    explicit TArquivoPessoa(const QString& pidPessoa = QString())
        : TArquivoLigado(Descricoes::ArquivoPessoa, pidPessoa) {}
    // The link is written with whatever owner id is set here when SQL_Insert runs.
    QString IdPessoa() const { return fIdDono; }
    void setIdPessoa(const QString& v) { fIdDono = v; }
};

class TArquivoNegocio : public TArquivoLigado {
public:
    explicit TArquivoNegocio(const QString& pidNegocio = QString())
        : TArquivoLigado(Descricoes::ArquivoNegocio, pidNegocio) {}
    QString IdNegocio() const { return fIdDono; }
    void setIdNegocio(const QString& v) { fIdDono = v; }
};

class TArquivoHistorico : public TArquivoLigado {
public:
    explicit TArquivoHistorico(const QString& pidHistorico = QString())
        : TArquivoLigado(Descricoes::ArquivoHistorico, pidHistorico) {}
    QString IdHistorico() const { return fIdDono; }
    void setIdHistorico(const QString& v) { fIdDono = v; }
};

class TArquivoHistoricoNegocio : public TArquivoLigado {
public:
    explicit TArquivoHistoricoNegocio(const QString& pidHistorico = QString())
        : TArquivoLigado(Descricoes::ArquivoHistoricoNegocio, pidHistorico) {}
    QString IdHistorico() const { return fIdDono; }
    void setIdHistorico(const QString& v) { fIdDono = v; }
};

// Em ordem do caminho completo do arquivo.
class TListaArquivosPessoa : public TListaArquivosDono<TArquivoPessoa, Descricoes::ArquivoPessoa> {
public:
    // strings reloads with whatever idPessoa holds at the time of the call, so it can also be set
    // after construction.
    explicit TListaArquivosPessoa(const QString& pIdPessoa = QString())
        : idPessoa(pIdPessoa) {}

    QString idPessoa;

    // Each call queries the base again through carregar.
    TStringList& strings() { return carregar(idPessoa); }
    TArquivoPessoa* geTTipoServicoProdutoPessoa(int Index) const { return get(Index); }
};

class TListaArquivosNegocio : public TListaArquivosDono<TArquivoNegocio, Descricoes::ArquivoNegocio> {
public:
    explicit TListaArquivosNegocio(const QString& pIdNegocio = QString())
        : idNegocio(pIdNegocio) {}

    QString idNegocio;

    TStringList& strings() { return carregar(idNegocio); }
    TArquivoNegocio* geTTipoServicoProdutoNegocio(int Index) const { return get(Index); }
};

class TListaArquivosHistorico : public TListaArquivosDeHistorico<TArquivoHistorico, Descricoes::ArquivoHistorico> {
public:
    // History lists take no owner in a constructor; the inherited idHistorico is what their
    // reading uses.
    TArquivoHistorico* geTTipoServicoProdutoPessoa(int Index) const { return get(Index); }
};

class TListaArquivosHistoricoNegocio
    : public TListaArquivosDeHistorico<TArquivoHistoricoNegocio, Descricoes::ArquivoHistoricoNegocio> {
public:
    TArquivoHistoricoNegocio* geTTipoServicoProdutoNegocio(int Index) const { return get(Index); }
};
