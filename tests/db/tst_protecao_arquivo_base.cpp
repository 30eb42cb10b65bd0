#include "TBaseTeste.h"
#include "db/TProtecaoArquivoBase.h"
#include "util/TUtils.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {
constexpr QFileDevice::Permissions kSoDono = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
constexpr QFileDevice::Permissions kDeOutros = QFileDevice::ReadGroup | QFileDevice::WriteGroup
    | QFileDevice::ReadOther | QFileDevice::WriteOther;

QFileDevice::Permissions semUsuario(QFileDevice::Permissions p)
{
    // ReadUser/WriteUser repetem os bits do dono para o processo; só os do arquivo importam.
    return p & (kSoDono | kDeOutros | QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther);
}
}

// Base e configurações guardam senhas e contatos: só o dono lê e altera.
class TstProtecaoArquivoBase : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { isolarPastasDoUsuario(); }

    void baseNovaSoDoDono()
    {
        QTemporaryDir pasta;
        const QString destino = pasta.filePath("DataBase/DB.FDB");
        QProcess criar;
        criar.start(QStringLiteral(TRAMELO_SOURCE_DIR "/scripts/criar_base.sh"), {destino});
        QVERIFY(criar.waitForFinished(120000));
        QCOMPARE(criar.exitCode(), 0);
        QCOMPARE(semUsuario(QFileInfo(destino).permissions()), kSoDono);
    }

    void configuracaoSoDoDono()
    {
        const QString arquivo = TUtils::AppDataFile("frTeste") + "frTeste.ini";
        QFile::remove(arquivo);
        TUtils::SetIniValue(arquivo, "secao", "chave", "valor");
        QCOMPARE(semUsuario(QFileInfo(arquivo).permissions()), kSoDono);
    }

    // Uma base aberta a outras contas é restrita ao dono, com o aviso; protegida, nada a dizer.
    void baseAbertaEhRestrita()
    {
        QTemporaryDir pasta;
        const QString base = pasta.filePath("DB.FDB");
        QFile f(base);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        QVERIFY(QFile::setPermissions(base, kSoDono | kDeOutros));
        const QString aviso = TProtecaoArquivoBase::proteger(base);
        QVERIFY2(aviso.contains("As permissões foram restritas à sua conta."), qPrintable(aviso));
        QCOMPARE(semUsuario(QFileInfo(base).permissions()), kSoDono);
        QCOMPARE(TProtecaoArquivoBase::proteger(base), QString());
    }
};

QTEST_MAIN(TstProtecaoArquivoBase)
#include "tst_protecao_arquivo_base.moc"
