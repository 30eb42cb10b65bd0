#pragma once
#include <QObject>

class QTextEdit;

// Endereços web do texto de um editor viram links (âncora com o próprio endereço), nos
// trechos carregados e nos digitados. Um endereço que termina no cursor ainda está sendo
// digitado: só vira link quando o usuário sai dele (um espaço, por exemplo).
class TDeteccaoLinks : public QObject {
    Q_OBJECT
public:
    explicit TDeteccaoLinks(QTextEdit* editor);

    // Marca os endereços do documento inteiro (depois de carregar um texto).
    void marcarTudo();

private slots:
    void mudouConteudo(int posicao, int removidos, int incluidos);
    void marcarPendente();

private:
    // cursorDigitando: posição de quem digita, ou -1 (texto carregado).
    void marcarTrecho(int inicio, int fim, int cursorDigitando);

    QTextEdit* const fEditor;
    // Trecho alterado ainda não conferido; a conferência roda depois da edição, fora
    // do aviso do documento, que não deve ser alterado enquanto avisa.
    int fPendenteInicio = -1;
    int fPendenteFim = -1;
    bool fMarcando = false;
};
