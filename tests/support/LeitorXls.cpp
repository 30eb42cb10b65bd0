/*
 * Runs an embedded Python script with xlrd in a child process to read a .xls file, then turns its
 * JSON output into a PlanilhaLida. The script prints the sheet names, the non-empty cells of the
 * first sheet keyed "row,column", and the Workbook stream in base64. linhas() counts rows from
 * those keys.
 */
#include "LeitorXls.h"
#include "PythonDoSistema.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>

namespace {
// Number and date cells carry their format string in brackets. Empty cells are skipped, so a
// missing key means an empty cell.
const char* const kScriptLeitura = R"(
import base64, json, sys, xlrd, xlrd.compdoc
caminho = sys.argv[1]
livro = xlrd.open_workbook(caminho, formatting_info=True)
folha = livro.sheet_by_index(0)
celulas = {}
for l in range(folha.nrows):
    for c in range(folha.ncols):
        cel = folha.cell(l, c)
        if cel.ctype == xlrd.XL_CELL_TEXT:
            valor = cel.value
        elif cel.ctype in (xlrd.XL_CELL_NUMBER, xlrd.XL_CELL_DATE):
            formato = livro.format_map[livro.xf_list[cel.xf_index].format_key].format_str
            if cel.ctype == xlrd.XL_CELL_DATE:
                valor = 'data %04d-%02d-%02d %02d:%02d' % xlrd.xldate_as_tuple(cel.value, livro.datemode)[:5]
            else:
                valor = 'número %r' % cel.value
            valor += ' [%s]' % formato
        elif cel.ctype != xlrd.XL_CELL_EMPTY:
            valor = 'tipo inesperado %d' % cel.ctype
        else:
            continue
        celulas['%d,%d' % (l, c)] = valor
with open(caminho, 'rb') as f:
    fluxo = xlrd.compdoc.CompDoc(f.read()).get_named_stream('Workbook')
print(json.dumps({'folhas': livro.sheet_names(), 'celulas': celulas,
                  'fluxo': base64.b64encode(fluxo).decode()}))
)";
}

int PlanilhaLida::linhas() const
{
    // Starts at -1 so that a sheet with no cells gives 0 rows.
    int ultima = -1;
    // The part of each "row,column" key before the comma is the row index. For example, keys "0,1"
    // and "4,0" give 4, so the result is 5.
    for (const QString& chave : celulas.keys())
        ultima = std::max(ultima, chave.section(',', 0, 0).toInt());
    return ultima + 1;
}

PlanilhaLida lerPlanilhaXls(const QString& arquivo)
{
    QProcess processo;
    processo.start(pythonDoSistema(), {"-c", kScriptLeitura, arquivo});
    PlanilhaLida lida;
    // Waits up to 120 seconds. A timeout or a nonzero exit code fills erro with stderr and leaves
    // the other fields empty.
    if (!processo.waitForFinished(120000) || processo.exitCode() != 0) {
        lida.erro = "xlrd não leu o arquivo: " + QString::fromUtf8(processo.readAllStandardError());
        return lida;
    }
    const QJsonObject json = QJsonDocument::fromJson(processo.readAllStandardOutput()).object();
    for (const QJsonValue& nome : json["folhas"].toArray())
        lida.folhas << nome.toString();
    lida.celulas = json["celulas"].toObject();
    // The stream comes as base64 text because JSON cannot carry raw bytes.
    lida.fluxo = QByteArray::fromBase64(json["fluxo"].toString().toLatin1());
    return lida;
}
