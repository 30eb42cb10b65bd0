// medir_importacao BASE.FDB [N]
// Mede a importação de N contatos (10 000 se N faltar) de um CSV como o de uma
// planilha (nome, CPF, celular, e-mail e endereço por linha) numa cópia da base dada,
// normalmente a gerada de 50 000 contatos. O CSV é escrito numa pasta temporária com
// os dados fictícios do gerador; a base dada nunca é alterada.
#include "TDadosBrasileiros.h"
#include "TPastaMotor.h"
#include "TSaidaTexto.h"
#include "db/TDataModuleGeral.h"
#include "model/importacao/TConversaoImportacao.h"
#include "model/importacao/TImportacaoContatos.h"
#include "util/importacao/TArquivoContatos.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {
// Semente própria: os contatos do CSV não são os da base gerada.
constexpr quint32 kSemente = 20261213;
const char* const kIdGrupoClientes = "58B33E8C836A55EFBA8722876E122209";
const char* const kIdPessoaFisica = "1CC833D2979E5D739AABA7A54FA8C29E";
const char* const kIdStatusAtivo = "9EC268F6259452C3A154B2CBA247769D";

bool escreverCsv(const QString& caminho, int contatos)
{
    TDadosBrasileiros dados(kSemente);
    QString texto = "Nome;CPF/CNPJ;Celular;E-mail;Endereço;Número;Bairro;Cidade;UF;CEP\r\n";
    for (int i = 0; i < contatos; ++i) {
        const TDadosBrasileiros::Cidade& cidade = dados.cidade();
        const QString nome = dados.nomePessoa();
        // O e-mail sorteado repete os da base gerada (nome.sobrenome@...): com o número da
        // linha, cada contato é novo e a medida é de criação, não de duplicados ignorados.
        const QString email = dados.emailPessoal(nome).replace('@', QStringLiteral(".%1@").arg(i));
        texto += QStringList{nome, dados.cpf(), dados.celular(cidade.ddd), email,
                             dados.logradouro(), QString::number(dados.numero(1, 3000)), dados.bairro(),
                             cidade.nome, cidade.uf, dados.cep(cidade)}
                     .join(';')
                 + "\r\n";
    }
    QFile arquivo(caminho);
    return arquivo.open(QIODevice::WriteOnly) && arquivo.write(texto.toUtf8()) > 0;
}
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.isEmpty() || args.size() > 2)
        return falhar("Uso: medir_importacao BASE.FDB [N]");
    const int contatos = args.size() == 2 ? args.at(1).toInt() : 10000;
    if (contatos <= 0)
        return falhar("N precisa ser um número de contatos maior que zero.");
    const QString origem = QFileInfo(args.at(0)).absoluteFilePath();
    if (!QFileInfo(origem).isFile())
        return falhar("A base " + origem + " não existe.");
    QTemporaryDir trabalho;
    TPastaMotor motor(app.applicationDirPath() + "/..", trabalho.path());
    if (!motor.valida())
        return falhar(motor.erro());
    if (!motor.copiarBase(origem))
        return falhar("Não foi possível copiar a base " + origem + ".");
    const QString csv = trabalho.path() + "/contatos.csv";
    if (!escreverCsv(csv, contatos))
        return falhar("Não foi possível escrever " + csv + ".");

    TDataModuleGeral dataModule(motor.pasta());
    QString motivo;
    if (!dataModule.DataModuleCreate(&motivo))
        return falhar("A cópia da base não abriu: " + motivo);
    QElapsedTimer relogio;
    relogio.start();
    TTabelaImportada tabela;
    QString erroLeitura;
    if (!TArquivoContatos::ler(csv, tabela, erroLeitura))
        return falhar(erroLeitura);
    const auto destinos = TDestinoColuna::automatico(tabela.colunas, {"CELULAR", "FIXO"}, {"CPF", "CNPJ"});
    QList<TContatoImportado> lidos;
    for (const auto& linha : tabela.linhas)
        lidos << TConversaoImportacao::converter(linha, destinos);
    const qint64 leitura = relogio.elapsed();
    TOpcoesImportacao opcoes;
    opcoes.idUsuario = TDadosBrasileiros::kDonos[0];
    opcoes.visibilidade = "0";
    opcoes.idGrupo = kIdGrupoClientes;
    opcoes.idTipoPessoa = kIdPessoaFisica;
    opcoes.idStatus = kIdStatusAtivo;
    TImportacaoContatos importacao(opcoes);
    const TResumoImportacao resumo = importacao.importar(lidos, [](int, int) { return true; });
    saida() << QString("%1 linhas lidas em %2 s; %3 criados, %4 juntados, %5 ignorados; total %6 s.")
                   .arg(tabela.linhas.size())
                   .arg(leitura / 1000.0, 0, 'f', 1)
                   .arg(resumo.criados)
                   .arg(resumo.mesclados)
                   .arg(resumo.ignorados)
                   .arg(relogio.elapsed() / 1000.0, 0, 'f', 1)
            << Qt::endl;
    return 0;
}
