#pragma once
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
class TRtfLeitor {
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
        int caracteresAlternativos = 1; // \ucN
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

    explicit TRtfLeitor(const QByteArray& rtf);

    void interpretar();
    void abrirGrupo();
    bool fecharGrupo();
    void lerPalavraDeControle();
    void lerSimboloDeControle(char simbolo);
    void lerByteEmHexa();
    void aplicarPalavra(const QByteArray& palavra, bool temParametro, int parametro);
    bool aplicarDestino(const QByteArray& palavra);
    void aplicarNoTexto(const QByteArray& palavra, bool temParametro, int parametro);
    void aplicarNaTabelaDeCores(const QByteArray& palavra, int parametro);
    void receberByte(char byte);
    void receberTexto(const QString& texto);
    void guardarFonte();
    void guardarCor();
    void terminarParagrafo();
    void terminarDocumento();
    bool consumirAlternativo();
    void preencher(QTextDocument* documento) const;
    QTextCharFormat formato(const Caractere& caractere) const;

    const QByteArray fRtf;
    int fPosicao = 0;
    EstadoGrupo fEstado;
    QVector<EstadoGrupo> fPilha;
    int fGruposAlemDoLimite = 0;
    int fAlternativosPendentes = 0;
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
