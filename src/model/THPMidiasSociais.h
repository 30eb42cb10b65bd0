#pragma once
#include "model/TListaDetalhe.h"
#include "model/TTiposBase.h"

#include <memory>

// Endereço de e-mail, página, blog ou rede social de um contato, com tipo e observação.
class THPMidiasSociais : public TTipoBaseDono {
public:
    THPMidiasSociais();
    // O tipo recebido é copiado para o tipo do próprio registro.
    explicit THPMidiasSociais(const QString& pIDPessoa, const TTipoHPMidiaSocial* pTipoHPMidiaSocial = nullptr);
    ~THPMidiasSociais() override;

    TTipoHPMidiaSocial* TipoHPMidiaSocial() const { return fTipoHPMidiaSocial.get(); }
    QString URL() const { return fUrl; }
    void setURL(const QString& v) { fUrl = v; }
    QString Observacao() const { return fObservacao; }
    void setObservacao(const QString& v) { fObservacao = v; }

    void SQL_Insert();
    void SQL_Update() { SQL_Insert(); }
    void SQL_Delete();
    void Assign(const TTipoBase& Source) override;

    void lerLinha(const TConsulta& q);
    // Texto montado da memória: "tipo=endereço observação", aparado no todo.
    QString textoExibicao() const;
    // Texto logo depois da carga: endereço aparado e o espaço antes da observação sempre.
    QString textoCarregado() const;

private:
    std::unique_ptr<TTipoHPMidiaSocial> fTipoHPMidiaSocial;
    QString fUrl;
    QString fObservacao;
};

class TListaHPMidiasSociais : public TListaDetalhe<THPMidiasSociais> {
public:
    using TListaDetalhe::TListaDetalhe;

    TStringList& strings();
    THPMidiasSociais* getHPMidiasSociais(int Index) const { return get(Index); }
};
