#pragma once
#include "model/TListaDetalhe.h"
#include "model/TTiposBase.h"

#include <memory>

// Documento de um contato (CPF, CNPJ, PIS, RENAVAM, CNH...): tipo e número.
// O contato gravado é IdPessoa, não o dono herdado.
class TDocumentoPessoa : public TTipoBaseDono {
public:
    TDocumentoPessoa();
    // O tipo recebido é copiado para o tipo do próprio registro; IdPessoa fica vazio.
    explicit TDocumentoPessoa(const QString& pIDPessoa, const TTipoDocumento* pTipoDocumento = nullptr);
    ~TDocumentoPessoa() override;

    TTipoDocumento* TipoDocumento() const { return fTipoDocumento.get(); }
    // Como o usuário vê, com ou sem máscara; grava-se só letras e dígitos.
    QString Valor() const { return fValor; }
    void setValor(const QString& v) { fValor = v; }
    QString IdPessoa() const { return fIdPessoa; }
    void setIdPessoa(const QString& v) { fIdPessoa = v; }

    void SQL_Insert();
    void SQL_Update() { SQL_Insert(); }
    void SQL_Delete();
    void Assign(const TTipoBase& Source) override;

    // Número de CPF e CNPJ volta com a máscara do tipo; os demais, como gravados.
    void lerLinha(const TConsulta& q);
    static QString valorExibido(const QString& nomeTipo, const QString& valor);
    // "tipo=número"
    QString textoExibicao() const;

private:
    std::unique_ptr<TTipoDocumento> fTipoDocumento;
    QString fValor;
    QString fIdPessoa;
};

class TListaDocumentosPessoa : public TListaDetalhe<TDocumentoPessoa> {
public:
    using TListaDetalhe::TListaDetalhe;

    TStringList& strings();
    TDocumentoPessoa* getEndereco(int Index) const { return get(Index); }
};
