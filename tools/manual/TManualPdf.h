#pragma once
// O manual em PDF a partir dos capítulos em Markdown (só incluído por tools/).
#include <QList>
#include <QString>

// Cada capítulo é um arquivo .md da pasta, em ordem de nome, com o título na primeira
// linha ("# Título"); as figuras são caminhos relativos à pasta. O PDF tem a capa, o
// sumário com a página de cada capítulo, cada capítulo começando numa página nova e o
// número da página no rodapé. Tudo pelo próprio Qt: o leitor de Markdown do
// QTextDocument e o QPdfWriter.
class TManualPdf {
public:
    struct Capitulo {
        QString titulo;
        QString markdown;
    };

    explicit TManualPdf(const QString& pastaMarkdown);

    // Vazio quando a pasta foi lida; senão, o motivo.
    QString erro() const { return fErro; }
    const QList<Capitulo>& capitulos() const { return fCapitulos; }
    // false com erro() preenchido (figura que falta, arquivo que não grava).
    bool gravar(const QString& arquivoPdf, const QString& versao);

private:
    QString fPasta;
    QList<Capitulo> fCapitulos;
    QString fErro;
};
