#pragma once
#include <QString>

class QMenu;
class QWidget;

// Os telefones com WhatsApp de um contato como itens de um menu; cada um abre a conversa.
class TMenuWhatsApp {
public:
    TMenuWhatsApp() = delete;

    // Refaz o menu com os telefones do contato (um item desabilitado quando não há nenhum).
    static void preencher(QMenu* menu, const QString& idPessoa, const QString& nomeContato, QWidget* pai);
};
