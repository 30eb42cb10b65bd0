#include "model/TArquivo.h"

#include "db/TAndamento.h"
#include "db/TConteudoArquivo.h"
#include "db/TDataModuleGeral.h"
#include "model/TUsuario.h"
#include "util/EGravacaoArquivo.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSaveFile>
#include <QSqlDatabase>
#include <new>

namespace {
QString tamanho(qint64 bytes)
{
    return QLocale(QLocale::Portuguese, QLocale::Brazil).formattedDataSize(bytes, 1, QLocale::DataSizeTraditionalFormat);
}

EArquivoAnexo grandeDemais(const QString& caminho, qint64 bytes)
{
    return EArquivoAnexo(QStringLiteral("O arquivo \"%1\" tem %2 e passa do limite de %3 para um anexo.\n"
                                        "O anexo não foi gravado.")
                             .arg(caminho, tamanho(bytes), tamanho(TArquivo::kTamanhoMaximo)));
}

EArquivoAnexo ilegivel(const QString& caminho, const QString& motivo)
{
    return EArquivoAnexo(QStringLiteral("Não foi possível ler o arquivo \"%1\" (%2).\nO anexo não foi gravado.")
                             .arg(caminho, motivo));
}
}

TArquivo::TArquivo()
    : TArquivo(QString(), QString())
{
}

TArquivo::TArquivo(const QString& /*pIDArquivo*/, const QString& pIdUsuario)
    : fUsuario(std::make_unique<TUsuario>())
{
    fUsuario->setIdentificador(pIdUsuario);
    // Sem usuário não há o que procurar: poupa uma consulta por item nas listas.
    if (!pIdUsuario.isEmpty())
        fUsuario->SQL_PegaDados();
}

TArquivo::~TArquivo() = default;

QString TArquivo::NomeArquivo() const
{
    // O caminho pode ter sido escolhido noutro sistema: as duas barras separam pastas.
    const int barra = qMax(fNome.lastIndexOf('/'), fNome.lastIndexOf('\\'));
    return fNome.mid(barra + 1);
}

void TArquivo::conferirGuardavel(const QString& caminho, const QFileInfo& info)
{
    if (info.isDir())
        throw ilegivel(caminho, QStringLiteral("é uma pasta, não um arquivo"));
    if (info.size() > kTamanhoMaximo)
        throw grandeDemais(caminho, info.size());
}

bool TArquivo::lerDoDisco(QByteArray& conteudo) const
{
    const QFileInfo info(fNome);
    if (fNome.isEmpty() || !info.exists())
        return false;
    conferirGuardavel(fNome, info);
    QFile arquivo(fNome);
    if (!arquivo.open(QIODevice::ReadOnly))
        throw ilegivel(fNome, arquivo.errorString());
    try {
        conteudo = arquivo.readAll();
    } catch (const std::bad_alloc&) {
        throw ilegivel(fNome, QStringLiteral("falta memória para lê-lo"));
    }
    if (arquivo.error() != QFileDevice::NoError)
        throw ilegivel(fNome, arquivo.errorString());
    // O arquivo pode ter crescido depois da primeira olhada.
    if (conteudo.size() > kTamanhoMaximo)
        throw grandeDemais(fNome, conteudo.size());
    return true;
}

void TArquivo::gravar(const QString& id, const QByteArray* conteudo)
{
    TConsulta& q = DataModuleGeral->FDQuery1;
    if (conteudo) {
        q.novoSql("UPDATE OR INSERT INTO ARQUIVOS(ID_ARQUIVO, NOME, TITULO, OBSERVACAO, DATA, ARQUIVO, ID_USUARIO)"
                  "VALUES(:ID_ARQUIVO, :NOME, :TITULO, :OBSERVACAO, :DATA, :ARQUIVO, :ID_USUARIO)");
        q.setBlob("ARQUIVO", *conteudo);
    } else {
        q.novoSql("UPDATE OR INSERT INTO ARQUIVOS(ID_ARQUIVO, NOME, TITULO, OBSERVACAO, DATA, ID_USUARIO)"
                  "VALUES(:ID_ARQUIVO, :NOME, :TITULO, :OBSERVACAO, :DATA, :ID_USUARIO)");
    }
    q.setId("ID_ARQUIVO", id);
    q.setTexto("NOME", fNome, 255);
    q.setTexto("TITULO", fTitulo, 100);
    q.setTexto("OBSERVACAO", fObservacao, 500);
    q.setData("DATA", fData);
    q.setId("ID_USUARIO", fUsuario->Identificador());
    q.executar();
}

void TArquivo::SQL_Insert()
{
    if (!fIdentificador.isEmpty()) {
        gravar(fIdentificador, nullptr);
        return;
    }
    if (!fIdAdiantado.isEmpty()) {
        // O conteúdo já está na linha pendente: o comando só dos dados não o toca.
        gravar(fIdAdiantado, nullptr);
        TConsulta& q = DataModuleGeral->FDQuery1;
        q.novoSql("DELETE FROM ARQUIVOS_PENDENTES WHERE ID_ARQUIVO = :ID_ARQUIVO");
        q.setId("ID_ARQUIVO", fIdAdiantado);
        q.executar();
        fIdentificador = fIdAdiantado;
        return;
    }
    // A chave só fica no registro depois de gravado: se a leitura ou o comando falhar,
    // ele continua novo e a próxima gravação lê o disco outra vez, em vez de gravar só
    // os dados descritivos e perder o conteúdo para sempre.
    const QString id = novoIdentificador();
    QByteArray conteudo;
    const bool temConteudo = lerDoDisco(conteudo);
    gravar(id, temConteudo ? &conteudo : nullptr);
    fIdentificador = id;
}

void TArquivo::SQL_Delete()
{
    TConsulta& q = DataModuleGeral->FDQuery1;
    q.novoSql("DELETE FROM ARQUIVOS WHERE ID_ARQUIVO = :ID_ARQUIVO");
    q.setTextoInteiro("ID_ARQUIVO", fIdentificador);
    q.executar();
}

void TArquivo::SQL_PegaDados()
{
    // FDQuery4: as listas percorrem o FDQuery1 e chamam esta carga a cada linha; o
    // usuário, por sua vez, carrega no FDQuery3.
    TConsulta& q = DataModuleGeral->FDQuery4;
    q.novoSql("SELECT ID_ARQUIVO, NOME, TITULO, OBSERVACAO, DATA, ID_USUARIO FROM ARQUIVOS WHERE ID_ARQUIVO = :ID_ARQUIVO");
    q.setTextoInteiro("ID_ARQUIVO", fIdentificador);
    q.abrir();
    for (; !q.eof(); q.proximo()) {
        fIdentificador = q.campoTexto("ID_ARQUIVO");
        fNome = q.campoTexto("NOME");
        fTitulo = q.campoTexto("TITULO");
        fObservacao = q.campoTexto("OBSERVACAO");
        fData = q.campoData("DATA");
        fUsuario->setIdentificador(q.campoTexto("ID_USUARIO"));
        fUsuario->SQL_PegaDados();
    }
    q.fechar();
}

void TArquivo::SQL_PegaArquivo()
{
    TConsulta& q = DataModuleGeral->FDQuery3;
    q.novoSql("SELECT ARQUIVO FROM ARQUIVOS WHERE ID_ARQUIVO = :ID_ARQUIVO");
    q.setTextoInteiro("ID_ARQUIVO", fIdentificador);
    q.abrir();
    if (!q.eof()) {
        const QByteArray conteudo = q.campoBlob("ARQUIVO");
        if (!conteudo.isEmpty())
            fArquivo = conteudo;
    }
    q.fechar();
}

void TArquivo::exportar(const QString& caminho)
{
    TAndamento andamento;
    exportarConteudo(QSqlDatabase::database(DataModuleGeral->nomeConexao(), false), fIdentificador, caminho,
                     andamento);
    if (andamento.feito > 0 || fArquivo.isEmpty())
        return;
    QSaveFile destino(caminho);
    if (!destino.open(QIODevice::WriteOnly) || destino.write(fArquivo) != fArquivo.size() || !destino.commit())
        throw EGravacaoArquivo(caminho, destino.errorString());
}

void TArquivo::desfazerAdiantamento()
{
    // A transação que usou o conteúdo adiantado foi desfeita: a chave não vale mais.
    if (!fIdAdiantado.isEmpty() && fIdentificador == fIdAdiantado)
        fIdentificador.clear();
    fIdAdiantado.clear();
}

bool TArquivo::adiantarConteudo(const QSqlDatabase& base, const QString& id, const QString& caminho,
                                TAndamento& andamento)
{
    conferirGuardavel(caminho, QFileInfo(caminho));
    QFile origem(caminho);
    if (!origem.open(QIODevice::ReadOnly))
        throw ilegivel(caminho, origem.errorString());
    try {
        return TConteudoArquivo(base).adiantar(id, origem, andamento);
    } catch (const EArquivoDisco& erro) {
        throw ilegivel(caminho, erro.motivo());
    }
}

bool TArquivo::exportarConteudo(const QSqlDatabase& base, const QString& id, const QString& caminho,
                                TAndamento& andamento)
{
    // Grava ao lado e troca no fim: uma falha ou um cancelamento no meio não deixa
    // meio arquivo com o nome escolhido, nem estraga o arquivo que estava lá.
    QSaveFile destino(caminho);
    if (!destino.open(QIODevice::WriteOnly))
        throw EGravacaoArquivo(caminho, destino.errorString());
    try {
        if (!TConteudoArquivo(base).copiar(id, destino, andamento)) {
            destino.cancelWriting();
            return false;
        }
    } catch (const EArquivoDisco& erro) {
        throw EGravacaoArquivo(caminho, erro.motivo());
    }
    if (!destino.commit())
        throw EGravacaoArquivo(caminho, destino.errorString());
    return true;
}

void TArquivo::Assign(const TTipoBase& Source)
{
    const auto& origem = mesmaClasse<TArquivo>(*this, Source);
    fIdentificador = origem.fIdentificador;
    fNome = origem.fNome;
    fTitulo = origem.fTitulo;
    fData = origem.fData;
    fObservacao = origem.fObservacao;
    fUsuario->Assign(*origem.fUsuario);
}
