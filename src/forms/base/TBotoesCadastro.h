#pragma once

class QPushButton;
class QWidget;

// Os botões "+" e "Alterar" das listas de cadastro (tipos base e endereços base).
// Enter é das listas e das buscas: nenhum dos dois é botão padrão.
struct TBotoesCadastro {
    QPushButton* btnInsert;
    QPushButton* btnUpdate;

    static TBotoesCadastro criar(QWidget* dono);
};
