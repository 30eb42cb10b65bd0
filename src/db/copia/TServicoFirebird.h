#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <stdexcept>

class QIODevice;

// Falha de cópia, restauração ou validação; a mensagem é para o usuário.
class ECopia : public std::runtime_error {
public:
    explicit ECopia(const QString& mensagem)
        : std::runtime_error(mensagem.toStdString()) {}
    QString mensagem() const { return QString::fromStdString(what()); }
};

// Onde roda o gerenciador de serviços: o motor embarcado deste processo (servidor
// vazio) ou um servidor Firebird.
struct TLocalServico {
    QString servidor;
    QString porta;
    QString senha;
    bool embarcado() const { return servidor.isEmpty(); }
    QString descricao() const { return embarcado() ? QStringLiteral("motor embarcado") : servidor + '/' + porta; }
};

// Cópia no formato do próprio Firebird (o do gbak) e validação, pelo gerenciador de
// serviços da biblioteca cliente. Os dados da cópia passam por este processo (a saída
// padrão do serviço): o arquivo fica nesta máquina também quando a base está num
// servidor, e quem o grava é a conta do usuário, não a do servidor. A restauração é do
// TGbak: o serviço do Firebird 3 fica esperando para sempre diante de uma cópia truncada
// ou estragada.
class TServicoFirebird {
public:
    // Recebe os bytes passados até ali; false interrompe o trabalho.
    using TAndamento = std::function<bool(qint64)>;

    explicit TServicoFirebird(const TLocalServico& local);
    ~TServicoFirebird();
    TServicoFirebird(const TServicoFirebird&) = delete;
    TServicoFirebird& operator=(const TServicoFirebird&) = delete;

    // Cópia consistente da base (uma transação só de leitura do começo ao fim; as outras
    // conexões seguem trabalhando). false quando o andamento interrompeu.
    bool copiar(const QString& base, QIODevice& saida, const TAndamento& andamento);
    // Lança ECopia quando o arquivo nem começa como uma cópia do gbak.
    static void conferirCabecalho(const QString& arquivo);
    // Validação completa das páginas e registros; lança ECopia com o relatório.
    void validar(const QString& base);
    // A base abre (existe e aceita a senha).
    static bool existeBase(const TLocalServico& local, const QString& base);
    // Apaga uma base que este programa acabou de criar e não vai usar (restauração
    // recusada); no servidor, pelo próprio servidor.
    static void apagarBase(const TLocalServico& local, const QString& base);
    // Nome da base para o cliente do Firebird: o arquivo, ou "servidor/porta:base".
    static QString nomeDeConexao(const TLocalServico& local, const QString& base);

private:
    // Recebe a marca e os dados de um item da resposta; true quando o serviço ainda
    // tem o que dizer.
    using TTratadorItem = std::function<bool(char, const QByteArray&)>;
    static const int kResposta;

    // Uma consulta ao serviço; true enquanto ele não terminou.
    bool consultar(const QByteArray& envio, const QByteArray& itens, const TTratadorItem& tratar, const QString& oQue);
    QStringList linhasAteOFim(const QString& oQue);
    void iniciar(const QByteArray& pedido, const QString& oQue);
    [[noreturn]] void falhar(const QString& oQue, const long* status);

    unsigned int fServico = 0;
    QString fDescricao;
    QByteArray fResposta;
};
