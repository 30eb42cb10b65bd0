#pragma once
#include "util/TLexicoRtf.h"

#include <QByteArray>
#include <QColor>
#include <QHash>
#include <QString>
#include <QStringDecoder>
#include <QVector>

class QTextCharFormat;
class QTextDocument;

// Lê para um QTextDocument o RTF gravado por TRtfEscritor, pelo WordPad, pelo Word e
// pelo LibreOffice, com o que o editor sabe mostrar: fonte, tamanho, negrito, itálico,
// sublinhado, riscado, cor, alinhamento e links. O resto (imagens, estilos, cabeçalhos,
// tabelas de informação) fica de fora. Um arquivo corrompido rende o texto que der.
class TRtfLeitor : private TLexicoRtf::Receptor {
public:
    // Substitui o conteúdo do documento. O que não começa com {\rtf entra como texto.
    static void ler(const QByteArray& conteudo, QTextDocument* documento);

private:
    enum class Destino { Texto, Ignorado, Fontes, Cores, InstrucaoDeCampo };

    // A formatação de caractere que o editor conhece; trechos seguidos com a mesma
    // formatação viram um fragmento só.
    struct Caractere {
        int fonte = -1;
        int meiosPontos = 0; // 0: o tamanho padrão do documento
        bool negrito = false;
        bool italico = false;
        bool sublinhado = false;
        bool riscado = false;
        int cor = 0; // 0: a cor automática
        QString link;
        bool operator==(const Caractere& outro) const;
    };

    struct EstadoGrupo {
        Destino destino = Destino::Texto;
        bool asterisco = false; // \* sem a palavra de destino ainda
        Qt::Alignment alinhamento = Qt::AlignLeft;
        Caractere caractere;
    };

    struct Trecho {
        QString texto;
        Caractere caractere;
    };

    struct Paragrafo {
        Qt::Alignment alinhamento = Qt::AlignLeft;
        QVector<Trecho> trechos;
    };

    TRtfLeitor();

    void abrirGrupo() override;
    void fecharGrupo() override;
    void receberPalavra(const TLexicoRtf::Palavra& palavra) override;
    void receberSimbolo(char simbolo) override;
    void receberBytes(QByteArrayView bytes) override;
    bool aplicarDestino(const QByteArray& palavra);
    void aplicarNoTexto(const QByteArray& palavra, bool temParametro, int parametro);
    void aplicarNaTabelaDeCores(const QByteArray& palavra, int parametro);
    void receberTexto(const QString& texto);
    void guardarFonte();
    void guardarCor();
    void terminarParagrafo();
    void terminarDocumento();
    void preencher(QTextDocument* documento) const;
    QTextCharFormat formato(const Caractere& caractere) const;

    EstadoGrupo fEstado;
    QVector<EstadoGrupo> fPilha;
    QStringDecoder fDecodificador; // a página de código de \ansicpg
    int fFontePadrao = -1;
    QHash<int, QString> fFontes;
    int fFonteEmLeitura = -1;
    QString fNomeDaFonte;
    QVector<QColor> fCores;
    QColor fCorEmLeitura;
    QString fInstrucaoDeCampo;
    QVector<Paragrafo> fParagrafos;
    bool fTerminaEmParagrafo = false;
};
