#pragma once
#include <QByteArray>
#include <QRgb>
#include <QStringList>
#include <QVector>

class QTextBlock;
class QTextCharFormat;
class QTextDocument;
class QTextFragment;

// Grava um QTextDocument em RTF só de 7 bits, para caber em qualquer campo de texto
// da base e ser lido por TRtfLeitor, pelo WordPad e pelo Word. Guarda o que o editor
// produz: fonte, tamanho, negrito, itálico, sublinhado, riscado, cor, alinhamento e links.
class TRtfEscritor {
public:
    static QByteArray gravar(const QTextDocument& documento);
    // Um texto como ele fica no RTF gravado (acentos em \'hh ou \uN): é o que
    // uma pesquisa no RTF guardado precisa procurar.
    static QByteArray texto(const QString& texto);

private:
    explicit TRtfEscritor(const QTextDocument& documento);

    QByteArray rtf() const;
    QByteArray tabelaDeFontes() const;
    QByteArray tabelaDeCores() const;
    QByteArray paragrafo(const QTextBlock& bloco) const;
    QByteArray trecho(const QTextFragment& fragmento) const;
    QByteArray propriedades(const QTextCharFormat& formato) const;

    const QTextDocument& fDocumento;
    QStringList fFontes; // a 0 é a fonte padrão do documento
    QVector<QRgb> fCores; // \cfN usa fCores[N - 1]: a entrada 0 do RTF é a cor automática
};
