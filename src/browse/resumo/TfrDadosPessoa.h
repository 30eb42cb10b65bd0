#pragma once
#include "browse/resumo/TfrDadosBase.h"

class QMenu;

// "Dados da Pessoa": tudo o que se sabe de um contato, com os seus negócios e os
// históricos deles.
//
// Uso:  TfrDadosPessoa::mostrar(idPessoa, this);
class TfrDadosPessoa : public TfrDadosBase {
    Q_OBJECT
public:
    explicit TfrDadosPessoa(const QString& idPessoa, QWidget* parent = nullptr);

    // Abre modal.
    static void mostrar(const QString& idPessoa, QWidget* parent = nullptr);

protected:
    void mostraSecoes() override;

private:
    void mostraNegocios();
    // Os telefones com WhatsApp do contato, lidos quando o menu abre.
    void mnWhatsAppPopup();

    QMenu* mnWhatsApp;
};
