#pragma once
#include "model/TListaDetalhe.h"
#include "model/TTiposBase.h"

#include <memory>

// Telefone de um contato: número só com dígitos, tipo, operadora e se tem WhatsApp.
class TTelefone : public TTipoBaseDono {
public:
    TTelefone();
    // Operadora e tipo recebidos passam a ser do registro; os ausentes nascem vazios.
    explicit TTelefone(const QString& pIDPessoa, std::unique_ptr<TTipoOperadora> pTipoOperadora = nullptr,
                       std::unique_ptr<TTipoTelefone> pTipoTelefone = nullptr);
    ~TTelefone() override;

    TTipoOperadora* TipoOperadora() const { return fTipoOperadora.get(); }
    TTipoTelefone* TipoTelefone() const { return fTipoTelefone.get(); }
    QString DD() const { return fDD; }
    void setDD(const QString& v) { fDD = v; }
    // Guarda só os dígitos; devolve-os formatados para exibição.
    QString Numero() const;
    void setNumero(const QString& v);
    QString WhatsApp() const { return fWhatsApp; }
    void setWhatsApp(const QString& v) { fWhatsApp = v; }

    void SQL_Insert();
    void SQL_Update() { SQL_Insert(); }
    void SQL_Delete();
    void Assign(const TTipoBase& Source) override;

    void lerLinha(const TConsulta& q);
    // "número=(WhatsApp) operadora tipo"
    QString textoExibicao() const;

private:
    std::unique_ptr<TTipoOperadora> fTipoOperadora;
    std::unique_ptr<TTipoTelefone> fTipoTelefone;
    QString fDD;
    QString fNumero;
    QString fWhatsApp;
};

class TListaTelefonePessoa : public TListaDetalhe<TTelefone> {
public:
    using TListaDetalhe::TListaDetalhe;

    TStringList& strings();
    TTelefone* getTelefone(int Index) const { return get(Index); }
};
