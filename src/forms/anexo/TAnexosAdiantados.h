#pragma once
#include <QList>
#include <QStringList>

class QWidget;
class TArquivo;

// O conteúdo dos anexos novos de um contato ou negócio vai para a base antes da
// transação que grava o registro com as suas abas, numa thread própria: a janela segue
// pintando e, se passar de um segundo, "Aguarde" mostra o andamento e deixa cancelar.
// Cada conteúdo fica pendente até a transação do registro completá-lo (TArquivo::
// SQL_Insert). Ao sair de cena, o que não foi completado e confirmado sai da base e o
// anexo volta a ser novo: cancelar, uma falha ou "Cancelar" na pergunta de outra
// estação não deixam conteúdo solto nem anexo pela metade.
class TAnexosAdiantados {
public:
    explicit TAnexosAdiantados(const QList<TArquivo*>& arquivos);
    ~TAnexosAdiantados();
    TAnexosAdiantados(const TAnexosAdiantados&) = delete;
    TAnexosAdiantados& operator=(const TAnexosAdiantados&) = delete;

    // Grava os conteúdos. false quando o usuário cancelou ou um arquivo não pôde ser
    // guardado (a mensagem já foi mostrada); nada fica pendente.
    bool gravar(QWidget* pai);
    // A transação do registro foi confirmada.
    void confirmar() { fConfirmado = true; }

private:
    QList<TArquivo*> fArquivos;
    bool fConfirmado = false;
};
