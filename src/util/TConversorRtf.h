#pragma once
#include <QByteArray>
#include <QString>
#include <QVector>

// Texto simples de um conteúdo RTF, como um controle de texto rico o mostraria:
// tabelas de fontes e cores, informações e destinos opcionais ficam de fora.
// Conteúdo que não é RTF volta como texto (UTF-8, ou Latin-1 se não for UTF-8 válido).
class TConversorRtf {
public:
    static QString textoPlano(const QByteArray& conteudo);

private:
    struct EstadoGrupo {
        bool ignorado = false;
        int caracteresAlternativos = 1; // \ucN: quantos caracteres seguem cada \uN
    };

    explicit TConversorRtf(const QByteArray& rtf);

    QString converter();
    void lerPalavraDeControle();
    void lerSimboloDeControle(char simbolo);
    void aplicarPalavra(const QByteArray& palavra, bool temParametro, int parametro);
    void escrever(const QString& texto);
    void escreverQuebraDeParagrafo();
    bool consumirAlternativo();

    const QByteArray fRtf;
    int fPosicao = 0;
    EstadoGrupo fEstado;
    QVector<EstadoGrupo> fPilha;
    int fAlternativosPendentes = 0;
    bool fTerminaEmParagrafo = false;
    QString fTexto;
};
