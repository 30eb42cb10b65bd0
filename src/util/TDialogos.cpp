/*
 * Wraps the application's message boxes, text prompts and file, colour and font pickers behind
 * static calls that either show real Qt dialogs or, once roteirizar turns scripting on, log each
 * call and answer from queued responses. A single function-local Roteiro holds the switch, the
 * echo flag, three answer queues and the log, and each entry point checks ligado before anything
 * else. Tests queue answers with proximaResposta, proximoTexto and proximaCor before the code
 * under test asks, then inspect registros or textos.
 */
#include "util/TDialogos.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QGridLayout>
#include <QInputDialog>
#include <QQueue>
#include <cstdio>

namespace {
// The queues are consumed first in, first out; textos is shared by entrada, entradaSenha,
// abrirArquivo and salvarArquivo, so queued texts must follow the order of those calls.
struct Roteiro {
    bool ligado = false;
    bool ecoar = false;
    QQueue<QMessageBox::StandardButton> respostas;
    QQueue<QString> textos;
    QQueue<QColor> cores;
    QList<TDialogos::Registro> registros;
};

Roteiro& roteiro()
{
    static Roteiro r;
    return r;
}

void registrar(const QString& tipo, const QString& titulo, const QString& texto, TDialogos::Botoes botoes = {})
{
    roteiro().registros.append({tipo, titulo, texto, botoes});
    // When echoing, '\r' becomes '\n' so multi-line messages print readably on stderr.
    if (roteiro().ecoar)
        fprintf(stderr, "[%s] %s\n", qPrintable(tipo), QString(texto).replace('\r', '\n').toLocal8Bit().constData());
}

// Sem resposta roteirizada, o teste recebe a resposta padrão (ou o primeiro botão).
QMessageBox::StandardButton respostaRoteirizada(TDialogos::Botoes botoes, TDialogos::Botao padrao)
{
    // A queued answer is returned even when it is not among botoes.
    if (!roteiro().respostas.isEmpty())
        return roteiro().respostas.dequeue();
    if (padrao != QMessageBox::NoButton)
        return padrao;
    // Walks the button flags from the lowest bit up, so the answer is the lowest-valued button
    // offered, e.g. Yes|No gives Yes.
    for (int b = QMessageBox::FirstButton; b <= QMessageBox::LastButton; b <<= 1)
        if (botoes.testFlag(QMessageBox::StandardButton(b)))
            return QMessageBox::StandardButton(b);
    // Reached only when botoes holds no standard button at all.
    return QMessageBox::Ok;
}

// "\r" marca quebra de linha nas mensagens do programa; a caixa de verdade quer "\n".
QString comQuebras(const QString& texto)
{
    // CRLF is replaced first so it becomes one line break rather than two.
    return QString(texto).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace('\r', '\n');
}

// Caixa sem dono (a de uma thread de envio, por exemplo) fica sobre a tela modal
// aberta; sem isso ficaria atrás do login, que está sempre por cima.
QWidget* donoDaCaixa(QWidget* pai)
{
    return pai ? pai : QApplication::activeModalWidget();
}

// Mensagem curta ("CPF inválido!") dava uma caixa tão estreita que o título saía
// cortado na barra da janela.
int exibirCaixa(QMessageBox& caixa)
{
    // Um espaço na grade da caixa dá a largura mínima sem mexer na quebra das
    // mensagens longas.
    if (auto* grade = qobject_cast<QGridLayout*>(caixa.layout()))
        grade->addItem(new QSpacerItem(260, 0, QSizePolicy::Minimum, QSizePolicy::Minimum), grade->rowCount(), 0, 1,
                       grade->columnCount());
    return caixa.exec();
}

QString textoRoteirizado()
{
    return roteiro().textos.isEmpty() ? QString() : roteiro().textos.dequeue();
}

bool lerTexto(const QString& titulo, const QString& rotulo, QString& valor, QWidget* pai, QLineEdit::EchoMode eco,
              int maximo = 0)
{
    if (roteiro().ligado) {
        registrar(eco == QLineEdit::Password ? "senha" : "entrada", titulo, rotulo);
        // An empty queue counts as a cancel and leaves valor untouched.
        if (roteiro().textos.isEmpty())
            return false;
        // Como o campo com o tamanho máximo faria com o texto digitado.
        valor = maximo > 0 ? roteiro().textos.dequeue().left(maximo) : roteiro().textos.dequeue();
        return true;
    }
    QInputDialog dialogo(pai);
    dialogo.setWindowTitle(titulo);
    dialogo.setLabelText(rotulo);
    dialogo.setTextEchoMode(eco);
    dialogo.setTextValue(valor);
    // maximo of zero or less leaves the field without a length limit.
    if (auto* campo = dialogo.findChild<QLineEdit*>(); campo && maximo > 0)
        campo->setMaxLength(maximo);
    // On cancel valor keeps what it had, which was also the text the dialog opened with.
    if (dialogo.exec() != QDialog::Accepted)
        return false;
    valor = dialogo.textValue();
    return true;
}
}

void TDialogos::mensagem(const QString& texto, QWidget* pai)
{
    const QString titulo = QApplication::applicationDisplayName();
    if (roteiro().ligado) {
        // Logged with Ok as the only button, which is all the real box offers.
        registrar("mensagem", titulo, texto, QMessageBox::Ok);
        return;
    }
    QMessageBox caixa(QMessageBox::Information, titulo, comQuebras(texto), QMessageBox::Ok, donoDaCaixa(pai));
    // Plain text keeps "<" and "&" in messages from being read as markup.
    caixa.setTextFormat(Qt::PlainText);
    exibirCaixa(caixa);
}

TDialogos::Botao TDialogos::pergunta(const QString& titulo, const QString& texto, Botoes botoes, Botao padrao,
                                     QWidget* pai, QMessageBox::Icon icone)
{
    if (roteiro().ligado) {
        registrar("pergunta", titulo, texto, botoes);
        return respostaRoteirizada(botoes, padrao);
    }
    QMessageBox caixa(icone, titulo, comQuebras(texto), botoes, donoDaCaixa(pai));
    caixa.setTextFormat(Qt::PlainText);
    // NoButton leaves the choice of default button to Qt.
    if (padrao != QMessageBox::NoButton)
        caixa.setDefaultButton(padrao);
    return QMessageBox::StandardButton(exibirCaixa(caixa));
}

bool TDialogos::entrada(const QString& titulo, const QString& rotulo, QString& valor, QWidget* pai, int maximo)
{
    return lerTexto(titulo, rotulo, valor, pai, QLineEdit::Normal, maximo);
}

bool TDialogos::entradaSenha(const QString& titulo, const QString& rotulo, QString& valor, QWidget* pai)
{
    return lerTexto(titulo, rotulo, valor, pai, QLineEdit::Password);
}

QString TDialogos::abrirArquivo(const QString& titulo, const QString& filtro, QWidget* pai)
{
    if (roteiro().ligado) {
        registrar("abrir", titulo, filtro);
        // No queued text gives an empty name, the same as a cancelled dialog.
        return textoRoteirizado();
    }
    return QFileDialog::getOpenFileName(pai, titulo, QString(), filtro);
}

QString TDialogos::salvarArquivo(const QString& titulo, const QString& nomeInicial, const QString& filtro,
                                 const QString& extensaoPadrao, QWidget* pai)
{
    if (roteiro().ligado) {
        registrar("salvar", titulo, nomeInicial);
        const QString nome = textoRoteirizado();
        // Mirrors setDefaultSuffix: "relatorio" with "csv" becomes "relatorio.csv", "a.txt" stays
        // as it is and an empty name stays empty.
        return nome.isEmpty() || !QFileInfo(nome).suffix().isEmpty() ? nome : nome + '.' + extensaoPadrao;
    }
    // O diálogo acrescenta a extensão antes de perguntar se substitui o arquivo.
    QFileDialog dialogo(donoDaCaixa(pai), titulo, nomeInicial, filtro);
    dialogo.setAcceptMode(QFileDialog::AcceptSave);
    dialogo.setDefaultSuffix(extensaoPadrao);
    // Cancelling yields an empty string.
    return dialogo.exec() == QDialog::Accepted ? dialogo.selectedFiles().value(0) : QString();
}

bool TDialogos::escolherCor(QColor& cor, QWidget* pai)
{
    if (roteiro().ligado) {
        registrar("cor", QString(), cor.name());
        // Queuing an invalid QColor simulates a cancel.
        const QColor escolhida = roteiro().cores.isEmpty() ? QColor() : roteiro().cores.dequeue();
        if (!escolhida.isValid())
            return false;
        cor = escolhida;
        return true;
    }
    const QColor escolhida = QColorDialog::getColor(cor, pai);
    if (!escolhida.isValid())
        return false;
    cor = escolhida;
    return true;
}

bool TDialogos::escolherFonte(QFont& fonte, QWidget* pai)
{
    if (roteiro().ligado) {
        registrar("fonte", QString(), fonte.toString());
        // Under scripting the font picker always reports a cancel and fonte is unchanged.
        return false;
    }
    bool ok = false;
    const QFont escolhida = QFontDialog::getFont(&ok, fonte, pai);
    if (ok)
        fonte = escolhida;
    return ok;
}

void TDialogos::roteirizar(bool ligado, bool ecoar)
{
    // Resets the queues and the log as well, so each call starts from a clean state.
    roteiro() = Roteiro();
    roteiro().ligado = ligado;
    roteiro().ecoar = ecoar;
}

bool TDialogos::roteirizado() { return roteiro().ligado; }
void TDialogos::proximaResposta(Botao botao) { roteiro().respostas.enqueue(botao); }
void TDialogos::proximoTexto(const QString& texto) { roteiro().textos.enqueue(texto); }
void TDialogos::proximaCor(const QColor& cor) { roteiro().cores.enqueue(cor); }
const QList<TDialogos::Registro>& TDialogos::registros() { return roteiro().registros; }

QStringList TDialogos::textos()
{
    QStringList l;
    for (const Registro& r : roteiro().registros)
        l << r.texto;
    return l;
}

// Clears only the log; queued answers and the scripting switch stay as they are.
void TDialogos::limparRegistros() { roteiro().registros.clear(); }
