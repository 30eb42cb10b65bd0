#pragma once
#include <QString>
#include <functional>

// Uma conexão que caiu (servidor reiniciado, rede fora) é refeita: algumas tentativas
// com uma espera curta entre elas. Enquanto tenta, um aviso que não prende a tela diz o
// que está acontecendo; a janela continua sendo pintada, mas cliques e teclas esperam.
// No modo embarcado não há servidor a perder: a mesma tentativa abre o arquivo de novo.
class TReconexao {
public:
    static constexpr int kTentativas = 5;
    static constexpr int kIntervaloMs = 1000;
    // Um servidor que aceita a conexão e não responde não prende o programa além disto.
    static constexpr int kPrazoTentativaMs = 5000;

    // Recebe o texto do aviso; vazio: esconder.
    using TAviso = std::function<void(const QString& texto)>;
    static void setAviso(TAviso aviso);

    // Depois de um comando que falhou: a conexão caiu? Decide pelos códigos do Firebird,
    // pedidos à própria conexão (o driver do Qt só guarda o SQLCODE, e -902 serve a
    // muitos erros). Uma conexão fechada por uma reconexão que falhou também conta.
    static bool conexaoPerdida(const QString& nomeConexao);
    // Fecha a conexão morta e tenta abri-la de novo; false quando nenhuma tentativa abriu.
    static bool reconectar(const QString& nomeConexao);
    // Uma reconexão espera: quem chega agora ao banco (um relógio) não deve tentar.
    static bool emAndamento();
    // "servidor/porta" ou o arquivo da base embarcada.
    static QString destino(const QString& nomeConexao);
};
