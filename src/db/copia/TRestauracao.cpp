#include "db/copia/TRestauracao.h"

#include "db/TAtualizacaoEsquema.h"
#include "db/copia/TGbak.h"

#include <QAtomicInt>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QUuid>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace {

// Abre a base restaurada numa conexão própria (desta thread) e a leva à versão do
// programa; lança ECopia quando ela não serve.
void conferirEsquema(const TLocalServico& local, const QString& base)
{
    static QAtomicInt contador;
    const QString nome = QStringLiteral("conferencia_restauracao_%1").arg(contador.fetchAndAddRelaxed(1));
    QString falha;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QIBASE", nome);
        db.setDatabaseName(base);
        if (!local.embarcado()) {
            db.setHostName(local.servidor);
            db.setPort(local.porta.toInt());
        }
        db.setUserName("SYSDBA");
        db.setPassword(local.senha);
        db.setConnectOptions("ISC_DPB_LC_CTYPE=UTF8");
        if (!db.open()) {
            falha = "A base restaurada não abriu: " + db.lastError().text();
        } else {
            try {
                TAtualizacaoEsquema(db).atualizar();
            } catch (const EEsquema& erro) {
                falha = "A cópia não serve a este programa: " + erro.mensagem();
            }
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(nome);
    if (!falha.isEmpty())
        throw ECopia(falha);
}

// A base pela metade nem sempre abre: a embarcada é um arquivo daqui.
void apagar(const TLocalServico& local, const QString& base)
{
    TServicoFirebird::apagarBase(local, base);
    if (local.embarcado())
        QFile::remove(base);
}

} // namespace

bool TRestauracao::restaurarConferida(const TLocalServico& local, const QString& arquivoCopia, const QString& baseNova,
                                      const TServicoFirebird::TAndamento& andamento)
{
    // Só a base criada aqui é apagada numa falha: um nome ocupado é recusado antes.
    if ((local.embarcado() && QFile::exists(baseNova)) || TServicoFirebird::existeBase(local, baseNova))
        throw ECopia("Já existe uma base " + baseNova + " em " + local.descricao()
                     + ". A restauração cria sempre uma base nova: escolha outro nome.");
    bool completa = false;
    try {
        TServicoFirebird::conferirCabecalho(arquivoCopia);
        completa = TGbak::restaurar(local, arquivoCopia, baseNova, andamento);
        if (completa) {
            TServicoFirebird(local).validar(baseNova);
            conferirEsquema(local, baseNova);
        }
    } catch (const ECopia& falha) {
        apagar(local, baseNova);
        throw ECopia("A cópia de segurança foi recusada e a base atual não mudou. " + falha.mensagem());
    }
    if (!completa)
        apagar(local, baseNova);
    return completa;
}

QString TRestauracao::baseTemporaria(const QString& pastaPrograma)
{
    return QDir(pastaPrograma).absoluteFilePath("DataBase/DB-restaurada-"
                                                + QUuid::createUuid().toString(QUuid::Id128).left(12) + ".FDB");
}

QString TRestauracao::nomeDaAnterior(const QDateTime& momento)
{
    return "DB-antes-da-restauracao-" + momento.toString(QStringLiteral("yyyy-MM-dd-HHmmss")) + ".FDB";
}

QString TRestauracao::trocarBaseEmbarcada(const QString& pastaPrograma, const QString& baseRestaurada,
                                          const QDateTime& momento)
{
    const QString pasta = QDir(pastaPrograma).absoluteFilePath("DataBase") + '/';
    const QString atual = pasta + "DB.FDB";
    const QString anterior = pasta + nomeDaAnterior(momento);
    // link(2) nunca passa por cima de um arquivo: a anterior ganha o seu nome antes de a
    // restaurada tomar o lugar, e nenhum dos dois passos apaga uma base.
    if (::link(QFile::encodeName(atual).constData(), QFile::encodeName(anterior).constData()) != 0)
        throw ECopia("A base atual não pôde ser guardada como " + QDir::toNativeSeparators(anterior) + ": "
                     + QString::fromLocal8Bit(std::strerror(errno)) + ". Nada foi trocado.");
    if (std::rename(QFile::encodeName(baseRestaurada).constData(), QFile::encodeName(atual).constData()) != 0) {
        const QString motivo = QString::fromLocal8Bit(std::strerror(errno));
        QFile::remove(anterior);  // o outro nome do mesmo arquivo: a base atual segue em DB.FDB
        throw ECopia("A base restaurada não pôde tomar o lugar da atual: " + motivo + ". Nada foi trocado.");
    }
    QFile(atual).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return anterior;
}
