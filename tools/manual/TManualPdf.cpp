/*
 * Builds a PDF manual from Markdown chapters. The constructor reads every .md file in the folder
 * in name order and requires a "# " title on each file's first line. gravar lays out each chapter
 * as a QTextDocument paginated to the printable page minus a footer, after loading and resizing
 * its figures. The contents page is laid out once with zero page numbers only to count its pages;
 * chapter start pages are then accumulated from that count. Finally one Paginador, which owns the
 * painter and a running page count, draws the cover, the contents and the chapters in that order.
 */
#include "manual/TManualPdf.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <memory>

namespace {

// PDF resolution in dots per inch; figures get 144 / 96 * 0.7 = 1.05 PDF pixels per image pixel,
// so an 800 px screenshot becomes 840 px wide.
constexpr int kResolucao = 144;
// Uma figura de tela ocupa no papel 70 % do tamanho que teria num monitor comum.
constexpr double kEscalaFiguras = kResolucao / 96.0 * 0.7;

QString escapar(const QString& texto) { return texto.toHtmlEscaped(); }

// Área útil da página (sem o rodapé) e o desenho de cada documento, página por página.
class Paginador {
public:
    explicit Paginador(QPdfWriter& pdf)
        : fPdf(pdf), fPintor(&pdf)
    {
        // The area inside the margins in device pixels; a 0.4 inch footer band (57.6 px at 144
        // dpi) is taken off the bottom, so text never reaches the page number.
        const QRectF util = pdf.pageLayout().paintRectPixels(pdf.resolution());
        fLargura = util.width();
        fRodape = pdf.resolution() * 0.4;
        fAltura = util.height() - fRodape;
    }

    bool ativo() const { return fPintor.isActive(); }
    QSizeF pagina() const { return {fLargura, fAltura}; }

    // Every document paints on the PDF itself, so its font metrics and its pageCount match what
    // gravar draws.
    std::unique_ptr<QTextDocument> documento() const
    {
        auto doc = std::make_unique<QTextDocument>();
        doc->documentLayout()->setPaintDevice(&fPdf);
        doc->setDefaultFont(QFont("DejaVu Sans", 10));
        doc->setDefaultStyleSheet("h1 { font-size: 20pt; } h2 { font-size: 14pt; } td { padding: 4px; }");
        doc->setPageSize(pagina());
        return doc;
    }

    // numero 0: página sem número (a capa).
    void desenhar(QTextDocument& doc, int primeiroNumero)
    {
        // fPaginas counts pages across all documents, so only the very first page skips newPage
        // and every document starts on a fresh page. Shifting up by p page heights and clipping to
        // that slice puts page p at the top of the sheet.
        for (int p = 0; p < doc.pageCount(); ++p) {
            if (fPaginas++ > 0)
                fPdf.newPage();
            fPintor.save();
            fPintor.translate(0, -p * fAltura);
            doc.drawContents(&fPintor, QRectF(0, p * fAltura, fLargura, fAltura));
            fPintor.restore();
            // A chapter starting at 4 with three pages gets footers 4, 5 and 6.
            if (primeiroNumero > 0)
                fPintor.drawText(QRectF(0, fAltura, fLargura, fRodape), Qt::AlignHCenter | Qt::AlignBottom,
                                 QString("Página %1").arg(primeiroNumero + p));
        }
    }

private:
    QPdfWriter& fPdf;
    QPainter fPintor;
    qreal fLargura = 0;
    qreal fAltura = 0;
    qreal fRodape = 0;
    int fPaginas = 0;
};

// As figuras do Markdown carregadas da pasta e reduzidas para caber na página.
QString ajustarFiguras(QTextDocument& doc, const QString& pasta, const QSizeF& pagina)
{
    // Positions are all recorded before any format changes, so the fragment walk runs over a
    // document that is not being edited.
    struct Figura {
        int inicio, tamanho;
        QTextImageFormat formato;
    };
    QList<Figura> figuras;
    for (QTextBlock bloco = doc.begin(); bloco.isValid(); bloco = bloco.next())
        for (auto it = bloco.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat())
                figuras << Figura{it.fragment().position(), it.fragment().length(),
                                  it.fragment().charFormat().toImageFormat()};
    for (Figura& f : figuras) {
        const QString nome = f.formato.name();
        // The first missing or unreadable figure ends the work with its path; figures earlier in
        // the list stay resized.
        const QImage imagem(QDir(pasta).filePath(nome));
        if (imagem.isNull())
            return "Figura não encontrada ou ilegível: " + QDir(pasta).filePath(nome);
        // Registered under its own name, so the layout uses this already loaded image.
        doc.addResource(QTextDocument::ImageResource, QUrl(nome), imagem);
        // With these margins the page is about 964 px wide and 1439 px high, which caps a figure's
        // height at about 1079 px. A 1000x600 image becomes 1050 px wide, is capped to 964 and
        // gets a height of 578. A 600x1200 image would be 1260 px high, so its width drops to 1079
        // * 600 / 1200, about 540.
        double largura = std::min(pagina.width(), imagem.width() * kEscalaFiguras);
        const double alturaMaxima = pagina.height() * 0.75;
        if (largura * imagem.height() / imagem.width() > alturaMaxima)
            largura = alturaMaxima * imagem.width() / imagem.height();
        f.formato.setWidth(largura);
        f.formato.setHeight(largura * imagem.height() / imagem.width());
        // Selects exactly the figure's fragment and replaces its format with the sized one.
        QTextCursor cursor(&doc);
        cursor.setPosition(f.inicio);
        cursor.setPosition(f.inicio + f.tamanho, QTextCursor::KeepAnchor);
        cursor.setCharFormat(f.formato);
    }
    // An empty message means success; gravar stores it in fErro and checks isEmpty.
    return {};
}

} // namespace

// An empty folder only sets fErro. The first unreadable or untitled file stops reading and keeps
// the chapters read before it.
TManualPdf::TManualPdf(const QString& pastaMarkdown)
    : fPasta(QDir(pastaMarkdown).absolutePath())
{
    const QStringList arquivos = QDir(fPasta).entryList({"*.md"}, QDir::Files, QDir::Name);
    if (arquivos.isEmpty())
        fErro = "Nenhum capítulo (*.md) em " + fPasta;
    for (const QString& nome : arquivos) {
        QFile arquivo(QDir(fPasta).filePath(nome));
        if (!arquivo.open(QIODevice::ReadOnly)) {
            fErro = "Não foi possível ler " + arquivo.fileName();
            return;
        }
        const QString texto = QString::fromUtf8(arquivo.readAll());
        // Trimming accepts leading spaces and a trailing carriage return. "## Title" fails because
        // it does not start with "# ".
        const QString primeira = texto.section('\n', 0, 0).trimmed();
        if (!primeira.startsWith("# ")) {
            fErro = arquivo.fileName() + ": a primeira linha precisa ser o título (\"# Título\")";
            return;
        }
        fCapitulos << Capitulo{primeira.mid(2).trimmed(), texto};
    }
}

// A constructor error makes gravar fail at once, without creating the PDF.
bool TManualPdf::gravar(const QString& arquivoPdf, const QString& versao)
{
    if (!fErro.isEmpty())
        return false;
    QPdfWriter pdf(arquivoPdf);
    pdf.setResolution(kResolucao);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageMargins(QMarginsF(20, 18, 20, 15), QPageLayout::Millimeter);
    pdf.setTitle("Manual do Tramelo");
    pdf.setCreator("Tramelo");
    // An inactive painter means the writer could not open the output file.
    Paginador paginas(pdf);
    if (!paginas.ativo()) {
        fErro = "Não foi possível gravar " + arquivoPdf;
        return false;
    }

    // Every chapter is laid out before anything is drawn, because their page counts decide the
    // numbers on the contents page.
    std::vector<std::unique_ptr<QTextDocument>> capitulos;
    for (const Capitulo& c : fCapitulos) {
        capitulos.push_back(paginas.documento());
        capitulos.back()->setMarkdown(c.markdown);
        fErro = ajustarFiguras(*capitulos.back(), fPasta, paginas.pagina());
        if (!fErro.isEmpty())
            return false;
    }

    auto capa = paginas.documento();
    capa->setHtml(QString("<br><br><br><br><h1 align=center style='font-size:32pt'>Manual do Tramelo</h1>"
                          "<p align=center style='font-size:14pt'>CRM simples e descomplicado</p>"
                          "<p align=center>Versão %1</p>")
                      .arg(escapar(versao)));

    // O sumário tem o mesmo número de páginas com qualquer número de página escrito.
    const auto sumario = [&](const QList<int>& inicios) {
        QString html = "<h1>Sumário</h1><table width='100%'>";
        for (int i = 0; i < fCapitulos.size(); ++i)
            html += QString("<tr><td>%1</td><td align=right>%2</td></tr>")
                        .arg(escapar(fCapitulos[i].titulo))
                        .arg(inicios.value(i));
        auto doc = paginas.documento();
        doc->setHtml(html + "</table>");
        return doc;
    };
    // The cover is page 1 and carries no number. With a one-page cover and a one-page contents,
    // the contents is page 2 and the first chapter page 3. Chapters of 5 and 2 pages then start at
    // 3 and 8.
    const int primeiraDoSumario = 1 + capa->pageCount();
    int proxima = primeiraDoSumario + sumario({})->pageCount();
    QList<int> inicios;
    for (const auto& doc : capitulos) {
        inicios << proxima;
        proxima += doc->pageCount();
    }

    paginas.desenhar(*capa, 0);
    // The contents is laid out again, now with the real start pages.
    paginas.desenhar(*sumario(inicios), primeiraDoSumario);
    for (int i = 0; i < int(capitulos.size()); ++i)
        paginas.desenhar(*capitulos[size_t(i)], inicios[i]);
    return true;
}
