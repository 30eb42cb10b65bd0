/*
 * Wraps every event delivery so an exception escaping a handler is logged with qWarning and passed
 * to one process-wide handler, and the event loop keeps running. It also installs Portuguese
 * translations for Qt's own dialogs, followed by a complementary translator. The handler lives in
 * a function-local static, so setTratadorExcecao works before or after the application object
 * exists.
 */
#include "app/TAplicacao.h"

#include <QDebug>
#include <QLibraryInfo>
#include <QLocale>

namespace {
// A function-local static, so the static tratar and setTratadorExcecao share one handler without
// needing an instance.
TAplicacao::TTratador& tratadorAtual()
{
    static TAplicacao::TTratador t;
    return t;
}

// Exceção que não deriva de std::exception: ainda assim vira relatório.
class EDesconhecida : public std::exception {
public:
    const char* what() const noexcept override { return "Erro desconhecido"; }
};
}

TAplicacao::TAplicacao(int& argc, char** argv)
    : QApplication(argc, argv)
{
}

void TAplicacao::setTratadorExcecao(TTratador tratador)
{
    tratadorAtual() = std::move(tratador);
}

void TAplicacao::tratar(const std::exception& erro)
{
    qWarning() << "Erro não tratado:" << erro.what();
    // The std::function may be empty; with no handler set, the error is only logged.
    if (tratadorAtual())
        tratadorAtual()(erro);
}

bool TAplicacao::notify(QObject* receptor, QEvent* evento)
{
    try {
        return QApplication::notify(receptor, evento);
    } catch (const std::exception& erro) {
        tratar(erro);
    } catch (...) {
        // Exceptions of any other type are turned into EDesconhecida, so the handler receives a
        // std::exception with a readable what().
        tratar(EDesconhecida());
    }
    // After a caught exception the event counts as not handled.
    return false;
}

void TAplicacao::traduzirDialogosDoQt()
{
    if (fTraducaoQt.load(QLocale(QLocale::Portuguese, QLocale::Brazil), "qtbase", "_",
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(&fTraducaoQt);
    // Qt searches translators in reverse order of installation, so this one is asked first. It
    // returns an empty string outside its own context, which lets the lookup fall through to
    // qtbase. It is installed even when qtbase fails to load.
    installTranslator(&fTraducaoComplementar);
}
