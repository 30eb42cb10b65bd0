#pragma once
#include "util/TGuardaSinaisFilhos.h"

#include <QByteArray>
#include <QWidget>

class QAction;
class QMenu;
class QTextCharFormat;
class QTextEdit;
class QToolButton;
class TDeteccaoLinks;

// Pequeno processador de texto que os editores de histórico e de tarefa põem num painel:
// negrito, itálico, sublinhado, riscado, tamanho, cor, fonte, alinhamento, copiar e
// colar, e links para os endereços web. O conteúdo entra e sai em RTF.
class TframeEditorRTF : public QWidget {
    Q_OBJECT
public:
    explicit TframeEditorRTF(QWidget* parent = nullptr);

    // O controle de texto rico em si.
    QTextEdit* Texto() const { return Editor; }

    void carregarRtf(const QByteArray& rtf);
    QByteArray rtf() const;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private slots:
    void btnNegritoClick();
    void btnItalicoClick();
    void btnUnderlineClick();
    void btnTachadoClick();
    void btnMaisClick();
    void btnMenosClick();
    void btnCorClick();
    void AlinhamentoClick();
    void Fonte1Click();
    void Copiar1Click();
    void Colar1Click();
    void EditorDblClick();

private:
    void montarTela();
    QToolButton* botao(const char* nome, const char* legenda, const char* dica);
    QAction* item(QMenu* menu, const char* nome, const char* legenda);
    // O estado liga/desliga é do botão (tag 0/1), não do texto sob o cursor.
    bool alternarEstado(QToolButton* botao);
    // Atributos que um comando muda: os da seleção, ou os do texto digitado a seguir.
    void aplicarEmCurrText(const QTextCharFormat& formato);
    qreal tamanhoCurrText() const;
    // true quando o clique caiu num link e ele foi aberto.
    bool abrirLink(const QPoint& ponto);

    QToolButton* btnNegrito;
    QToolButton* btnItalico;
    QToolButton* btnUnderline;
    QToolButton* btnTachado;
    QToolButton* btnMais;
    QToolButton* btnMenos;
    QToolButton* btnCor;
    QToolButton* btnMaisOpcoes;
    QMenu* PopupMenu1;
    QAction* Esquerda1;
    QAction* Centralizado1;
    QAction* Direita1;
    QTextEdit* Editor;
    TDeteccaoLinks* fLinks;
    TGuardaSinaisFilhos fGuardaSinais{this}; // por último: ver TGuardaSinaisFilhos
};
