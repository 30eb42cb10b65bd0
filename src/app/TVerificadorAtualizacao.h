#pragma once
#include <QString>

// Verificação de atualização: busca o arquivo de informação no servidor de
// atualização, registra em tmp/webupdate.log e diz o resultado. Não instala nada.
class TVerificadorAtualizacao {
public:
    // TRAMELO_ATUALIZACAO_URL sobrepõe o endereço embutido do servidor.
    static QString enderecoServidor();
    static QString enderecoInformacao();  // servidor + "/update/Tramelo.INF"

    // Texto da mensagem ao usuário, depois de buscar e registrar.
    static QString verificar(const QString& pastaPrograma, const QString& versaoAtual, int tempoLimiteMs = 10000);
    // Compara versões "1.2.3"; negativo quando a < b.
    static int compararVersoes(const QString& a, const QString& b);
};
