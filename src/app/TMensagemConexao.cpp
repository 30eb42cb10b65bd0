/*
 * Builds the startup error texts. motivo looks for known Firebird message fragments in kCausas
 * order and picks the embedded or the server wording. falha and semResposta put the mode headline
 * and the connection parameters before the reason. All parts are joined with '\r'.
 */
#include "app/TMensagemConexao.h"

namespace {
// The headline depends only on the mode: server connection or embedded file.
const char* const kFalhaServidor = "Erro ao conectar-se ao servidor!";
const char* const kFalhaArquivo = "Erro ao abrir o arquivo da base de dados!";

// Each cause pairs one fragment with a wording for each mode.
struct Causa {
    const char* trecho;  // no texto do Firebird, sem distinguir maiúsculas
    const char* embarcado;
    const char* servidor;
};

// Na ordem: o primeiro trecho achado decide.
const Causa kCausas[] = {
    {"No such file or directory", "o arquivo da base de dados não existe.",
     "o arquivo da base de dados não existe no servidor (confira BANCO ou UNIDADE no conexao.ini)."},
    {"Permission denied", "sem permissão para abrir o arquivo da base de dados.",
     "o servidor não tem permissão para abrir o arquivo da base de dados."},
    {"is not a valid database", "o arquivo não é uma base de dados do Firebird.",
     "o arquivo no servidor não é uma base de dados do Firebird."},
    {"unsupported on-disk structure", "o arquivo é de outra versão do Firebird.",
     "o arquivo no servidor é de outra versão do Firebird."},
    {"Unable to complete network request", "o motor embarcado não respondeu.",
     "o servidor não respondeu: está desligado, o endereço ou a porta no conexao.ini estão errados, ou a rede "
     "está fora do ar."},
    {"user name and password are not defined", "usuário ou senha da base recusados.",
     "usuário ou senha da base recusados pelo servidor."},
};
}

QString TMensagemConexao::motivo(bool embarcado, const QString& erroFirebird)
{
    // simplified() collapses line breaks and runs of spaces, so a fragment split across lines
    // still matches and the quoted Firebird text stays on one line.
    const QString texto = erroFirebird.simplified();
    // The first match wins: a message containing both "Permission denied" and "is not a valid
    // database" gets the permission wording.
    for (const Causa& causa : kCausas)
        if (texto.contains(QLatin1String(causa.trecho), Qt::CaseInsensitive))
            return QString("Motivo: ") + (embarcado ? causa.embarcado : causa.servidor) + "\r(Firebird: " + texto
                + ")";
    // For an unknown cause, the Firebird text is shown untranslated after "Motivo: ".
    return "Motivo: " + texto;
}

QString TMensagemConexao::falha(bool embarcado, const QStringList& parametrosParaExibir, const QString& erroFirebird)
{
    // In server mode with the parameters ["Servidor: x", "Porta: 3050"], this gives "Erro ao
    // conectar-se ao servidor!\rServidor: x\rPorta: 3050\rMotivo: …". An empty list leaves two
    // '\r' in a row.
    return QString(embarcado ? kFalhaArquivo : kFalhaServidor) + '\r' + parametrosParaExibir.join('\r') + '\r'
        + motivo(embarcado, erroFirebird);
}

QString TMensagemConexao::semResposta(const QStringList& parametrosParaExibir, int segundos)
{
    // Always uses the server headline; segundos fills %1, for example 10 gives "…em 10 segundos."
    return QString(kFalhaServidor) + '\r' + parametrosParaExibir.join('\r')
        + QString("\rMotivo: o servidor aceitou a conexão mas não respondeu em %1 segundos.").arg(segundos);
}
