#pragma once
#include <QString>

// Quantas vezes o registro (contato, negócio) foi gravado, lido ao carregar. A gravação
// confere, dentro da sua transação, se outra estação gravou ou excluiu o registro
// desde então, e grava a versão seguinte.
class TVersaoRegistro {
public:
    enum class Situacao { Igual, Alterado, Excluido };

    TVersaoRegistro(const char* tabela, const char* chave)
        : fTabela(QString::fromLatin1(tabela)), fChave(QString::fromLatin1(chave)) {}

    void carregada(qint64 versao);
    // Trava a linha (outra estação que grava espera esta terminar) e compara com a
    // versão carregada; um registro que nasceu nesta tela é sempre Igual.
    Situacao conferir(const QString& id);
    // Gravar por cima do que a outra estação gravou.
    void sobrescrever() { fVersao = fGravada; }
    // O registro excluído noutra estação volta a nascer nesta.
    void comoNovo() { fCarregado = false; fVersao = 0; }
    // A versão que a gravação põe na linha; confirmada a gravação, passa a ser a carregada.
    qint64 proxima() const { return fVersao + 1; }
    void gravou() { carregada(proxima()); }

private:
    QString fTabela;
    QString fChave;
    bool fCarregado = false;
    qint64 fVersao = 0;
    qint64 fGravada = 0;  // a que estava na linha quando conferir achou outra
};
