#pragma once
// Pasta de programa com o motor embarcado e uma base do gerador (tools/gerar_base) com
// alguns contatos, negócios e tarefas: pequena, mas com todas as tabelas preenchidas.
#include "TBaseTeste.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

inline bool gerarBase(const QString& pastaPrograma, int contatos)
{
    TBaseTeste::montarMotor(pastaPrograma);
    QProcess gerador;
    gerador.start(TBaseTeste::pastaBuild() + "tools/gerar_base",
                  {pastaPrograma + "/DataBase/DB.FDB", QString::number(contatos)});
    if (!gerador.waitForFinished(300000) || gerador.exitCode() != 0) {
        qWarning().noquote() << "gerar_base falhou:" << gerador.readAllStandardError();
        return false;
    }
    return true;
}
