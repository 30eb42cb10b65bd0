#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QChar>
#include <QVector>

#include <optional>

// Percorre os bytes de um RTF e entrega as fichas a quem o interpreta. Cuida do que
// não muda de um intérprete para outro: parâmetros enormes limitados, \bin pulado,
// \ucN e os alternativos de cada \uN pulados, aninhamento limitado, entrada cortada.
class TLexicoRtf {
public:
    struct Palavra {
        QByteArray nome; // aponta para o RTF: vale só durante a entrega
        bool temParametro = false;
        int parametro = 0;
        std::optional<QChar> unicode; // de \uN; vazio se N não cabe em 16 bits
    };

    // Quem interpreta. O fechamento do grupo de fora não é entregue: é o fim.
    class Receptor {
    public:
        virtual void abrirGrupo() = 0;
        virtual void fecharGrupo() = 0;
        virtual void receberPalavra(const Palavra& palavra) = 0;
        virtual void receberSimbolo(char simbolo) = 0; // \ e um caractere que não é letra
        // Texto na página de código do documento: bytes soltos ou um \'hh.
        virtual void receberBytes(QByteArrayView bytes) = 0;

    protected:
        ~Receptor() = default;
    };

    // Grupos além deste nível não são entregues: o conteúdo fica no grupo mais fundo.
    static constexpr int kProfundidadeMaxima = 256;

    static void percorrer(const QByteArray& rtf, Receptor& receptor);

private:
    TLexicoRtf(const QByteArray& rtf, Receptor& receptor);

    void percorrer();
    void abrirGrupo();
    bool fecharGrupo();
    void lerControle();
    void lerPalavra();
    qint64 lerParametro(bool& temParametro);
    void lerSimbolo();
    void lerByteEmHexa();
    void lerBytes();
    bool pularAlternativo();

    const QByteArray fRtf;
    Receptor& fReceptor;
    qsizetype fPosicao = 0;
    int fCaracteresAlternativos = 1; // \ucN do grupo atual
    QVector<int> fPilha; // o \ucN de cada grupo de fora
    int fGruposAlemDoLimite = 0;
    int fAlternativosPendentes = 0;
};
