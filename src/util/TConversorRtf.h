#pragma once
#include "util/TLexicoRtf.h"

#include <QByteArray>
#include <QString>
#include <QVector>

// Texto simples de um conteúdo RTF, como um controle de texto rico o mostraria:
// tabelas de fontes e cores, informações e destinos opcionais ficam de fora.
// Conteúdo que não é RTF volta como texto (UTF-8, ou Latin-1 se não for UTF-8 válido).
class TConversorRtf : private TLexicoRtf::Receptor {
public:
    static QString textoPlano(const QByteArray& conteudo);

private:
    TConversorRtf() = default;

    void abrirGrupo() override;
    void fecharGrupo() override;
    void receberPalavra(const TLexicoRtf::Palavra& palavra) override;
    void receberSimbolo(char simbolo) override;
    void receberBytes(QByteArrayView bytes) override;
    void escrever(QChar caractere);
    void escreverQuebraDeParagrafo();
    QString textoFinal();

    bool fIgnorado = false; // dentro de um destino sem texto
    QVector<bool> fPilha;
    bool fTerminaEmParagrafo = false;
    QString fTexto;
};
