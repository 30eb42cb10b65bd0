#pragma once
#include "db/TConsulta.h"
#include "db/copia/TServicoFirebird.h"

#include <QString>
#include <QStringList>

// A única conexão do processo e as consultas compartilhadas. Embarcado quando o motor
// está montado ao lado do executável (plugins/libEngine12.so) e o conexao.ini não pede
// o servidor (MODO=SERVIDOR, gravado por "Levar a base para um servidor..."); senão,
// num servidor Firebird indicado no conexao.ini.
class TDataModuleGeral {
public:
    static const char* const kSenhaAdministrador;

    explicit TDataModuleGeral(const QString& pastaPrograma);
    ~TDataModuleGeral();  // DataModuleDestroy
    TDataModuleGeral(const TDataModuleGeral&) = delete;
    TDataModuleGeral& operator=(const TDataModuleGeral&) = delete;

    // Configura e abre a conexão e leva a base à versão do esquema do programa;
    // false com o erro do motor quando não abre, ou com o motivo quando a base não
    // serve a este programa (erroDeEsquema).
    bool DataModuleCreate(QString* erro = nullptr);
    bool erroDeEsquema() const { return fErroDeEsquema; }
    QStringList parametros() const { return fParametros; }
    // Os mesmos, para mostrar ao usuário: a senha fica escondida.
    QStringList parametrosParaExibir() const;
    // Aviso sobre as permissões do arquivo da base embarcada; vazio quando estava protegido.
    QString avisoSeguranca() const { return fAvisoSeguranca; }
    bool embarcado() const;
    QString nomeConexao() const { return fNomeConexao; }
    // Onde a base está, para mostrar: o arquivo embarcado ou "servidor/porta".
    QString destino() const;
    // A base como o gerenciador de serviços a nomeia (arquivo embarcado, ou caminho ou
    // apelido no servidor) e onde esse gerenciador roda.
    QString caminhoBase() const;
    TLocalServico localServico() const;
    // Aponta o cliente do Firebird para o motor embarcado da pasta do programa, quando
    // é ele que vale; antes da primeira conexão ou serviço.
    void prepararMotor() const;

    static QChar retornaDriveServidor();
    static QString retornaNomeServidor();
    static QString retornaPortaServidor();
    static QString retornaBancoServidor();
    static bool conexaoIniPedeServidor();
    static QString arquivoConexaoIni();
    static QString caminhoNoServidor(const QString& pastaPrograma, QChar unidade, const QString& banco);

    TConsulta FDQuery1;
    TConsulta FDQuery2;
    TConsulta FDQuery3;
    TConsulta FDQuery4;
    TConsulta qryConsulta;

private:
    QString fPastaPrograma;
    QString fNomeConexao;
    QStringList fParametros;
    QString fAvisoSeguranca;
    bool fErroDeEsquema = false;
};

extern TDataModuleGeral* DataModuleGeral;
