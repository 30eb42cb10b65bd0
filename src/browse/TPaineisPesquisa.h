#pragma once
#include <QObject>
#include <QString>
#include <array>

class QAction;
class QFrame;
class QMenu;
class QWidget;

// Os três painéis de pesquisa de um navegador, dentro da barra pnlMostrando, e
// o menu PopupMenu2 que escolhe qual deles fica à vista. Só um painel aparece
// por vez; o item do menu dele fica marcado. O painel visível é lembrado no
// arquivo de configuração do quadro, seção e chave "pnlMostrando".
class TPaineisPesquisa : public QObject {
    Q_OBJECT
public:
    struct Item {
        const char* nome;
        const char* texto;
    };

    // O menu nasce filho do dono; o clique direito na barra e nos painéis o abre.
    TPaineisPesquisa(QWidget* dono, QWidget* barra, const std::array<QFrame*, 3>& paineis,
                     const std::array<Item, 3>& itens);

    QMenu* menu() const { return fMenu; }
    QAction* item(int tag) const { return fItens[size_t(tag)]; }

    // 0, 1 ou 2: mostra só esse painel e marca o item dele.
    void mostrar(int tag);
    int visivel() const;

    // "pnl00" e "pnl01" escolhem os dois primeiros; qualquer outro valor, o terceiro.
    void mostrarLembrado(const QString& arquivo);
    void lembrar(const QString& arquivo) const;

signals:
    // Um item do menu foi escolhido (o quadro decide como trocar).
    void escolhido(int tag);
    // O painel visível mudou.
    void mudou(int tag);

private:
    std::array<QFrame*, 3> fPaineis;
    std::array<QAction*, 3> fItens{};
    QMenu* fMenu;
};
