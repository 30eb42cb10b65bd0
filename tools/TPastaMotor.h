#pragma once
// Apoio dos programas auxiliares (só incluído por tools/*.cpp).
#include "db/TFB.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>

// Pasta de programa descartável em volta de um arquivo de base: o motor
// embarcado da pasta do programa (plugins, mensagens, configuração) e
// DataBase/DB.FDB. O TDataModuleGeral só abre a base da pasta do programa; com
// esta pasta ele abre qualquer arquivo do mesmo jeito que o programa abriria.
class TPastaMotor {
public:
    // pastaPrograma: onde está o motor embarcado (a pasta do build).
    // ondeCriar: pasta em que a pasta temporária é criada.
    TPastaMotor(const QString& pastaPrograma, const QString& ondeCriar)
        : fOrigem(QDir(pastaPrograma).absolutePath() + '/'),
          fTemporaria(QDir(ondeCriar).absolutePath() + "/.tramelo-motor-XXXXXX")
    {
        if (!fTemporaria.isValid()) {
            fErro = "Não foi possível criar uma pasta de trabalho em " + ondeCriar;
            return;
        }
        if (!QFile::exists(fOrigem + "plugins/libEngine12.so")) {
            fErro = "Motor embarcado não encontrado em " + fOrigem + " (compile o projeto antes).";
            return;
        }
        TFB::montarMotor(fOrigem, pasta());
    }

    bool valida() const { return fErro.isEmpty(); }
    QString erro() const { return fErro; }
    QString pasta() const { return fTemporaria.path() + '/'; }
    QString base() const { return pasta() + "DataBase/DB.FDB"; }
    // A base como é entregue, sem os dados de quem já usou o programa do build.
    static QString baseEntregue() { return QStringLiteral(TRAMELO_BASE_MODELO); }

    // A base da pasta passa a ser uma cópia gravável de arquivo (a base entregue vem só
    // de leitura do build); false quando a cópia falha.
    bool copiarBase(const QString& arquivo) const
    {
        return QFile::copy(arquivo, base())
               && QFile(base()).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    // A base da pasta passa a ser o próprio arquivo, sem cópia (para medir uma base grande).
    bool ligarBase(const QString& arquivo) const { return QFile::link(arquivo, base()); }

private:
    QString fOrigem;
    QTemporaryDir fTemporaria;
    QString fErro;
};
