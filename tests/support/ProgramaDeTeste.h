#pragma once
// Peças dos testes que rodam o programa de verdade num processo filho.
#include "TBaseTeste.h"
#include "model/TUsuario.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcessEnvironment>

// Diálogos respondidos e ecoados em stderr, tela offscreen e um USER próprio do teste
// (o canal da instância única leva o nome do usuário).
inline QProcessEnvironment ambienteDoPrograma(const QString& prefixoUsuario)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("TRAMELO_DIALOGOS_ROTEIRIZADOS", "1");
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("USER", prefixoUsuario + QString::number(QCoreApplication::applicationPid()));
    return env;
}

// O executável copiado para a pasta do programa; devolve o caminho dele.
inline QString copiarPrograma(const QString& pasta)
{
    const QString programa = pasta + "/tramelo";
    QFile::copy(TBaseTeste::pastaBuild() + "tramelo", programa);
    QFile(programa).setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    return programa;
}

// Conta "ana" (senha "s3nha") com um perfil de todas as permissões, na base aberta.
inline void incluirContaAna()
{
    TTipoPerfil perfil("", "Vendas");
    perfil.setPERMISSOES(QString(17, '1'));
    perfil.SQL_Insert();
    TUsuario conta;
    conta.setNome("Ana");
    conta.setLogin("ana");
    conta.setSenha("s3nha");
    conta.setEmail("ana@empresa.com.br");
    conta.TipoPerfil()->Assign(perfil);
    conta.SQL_Insert();
}
