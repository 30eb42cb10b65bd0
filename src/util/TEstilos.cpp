/*
 * Defines the named visual themes and applies them to the running QApplication. kTemas lists each
 * theme's colors, with the system entry first. paletaDo expands a theme into a full QPalette,
 * including derived and disabled roles built with misturar. aplicar switches between the platform
 * style with its standard palette and Fusion with a theme palette, and records the name that atual
 * reports.
 */
#include "util/TEstilos.h"

#include <QApplication>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>

namespace {
// Colors are strings QColor parses. A null janela marks the entry that keeps the system style, and
// aplicar tests only that field.
struct Tema {
    const char* nome;
    const char* janela;
    const char* texto;
    const char* base;
    const char* alternada;
    const char* botao;
    const char* destaque;
    const char* textoDestaque;
};

// O primeiro é o estilo do sistema: sem paleta própria.
const Tema kTemas[] = {
    {"Sistema", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"Sapphire Kamri", "#dfe7f2", "#10243e", "#ffffff", "#eef3fa", "#c9d7ea", "#2f5f9e", "#ffffff"},
    {"Aqua Light Slate", "#e4eef0", "#1d2b30", "#ffffff", "#f0f6f7", "#cfe0e4", "#2b8a9a", "#ffffff"},
    {"Emerald Light Slate", "#e5efe7", "#1b2e20", "#ffffff", "#f1f7f2", "#cde2d2", "#2e8b57", "#ffffff"},
    {"Amethyst Kamri", "#ebe4f2", "#2a1a3a", "#ffffff", "#f5f0fa", "#dacbea", "#7a4fa8", "#ffffff"},
    {"Golden Graphite", "#3a3a3a", "#f0e6c8", "#2c2c2c", "#343434", "#4a4a4a", "#c9a227", "#1e1e1e"},
    {"Charcoal Dark Slate", "#2f343a", "#e6e9ec", "#24282d", "#2b3036", "#3b4148", "#5a8fd0", "#ffffff"},
    {"Iceberg Classico", "#f4f7f9", "#1f2a33", "#ffffff", "#f7fafc", "#e1e8ee", "#4f88b8", "#ffffff"},
    {"Smokey Quartz Kamri", "#e9e6e2", "#2e2a26", "#ffffff", "#f4f2ef", "#d8d2ca", "#8a6f55", "#ffffff"},
};

// Exact, case-sensitive match on the name; returns null when no theme has it.
const Tema* temaPorNome(const QString& nome)
{
    for (const Tema& t : kTemas)
        if (nome == QLatin1String(t.nome))
            return &t;
    return nullptr;
}

// Function-local static holding the name last applied. It reads "Sistema" until aplicar succeeds.
QString& estiloAtual()
{
    static QString atual = QStringLiteral("Sistema");
    return atual;
}

QPalette paletaDo(const Tema& t)
{
    QPalette p;
    p.setColor(QPalette::Window, QColor(t.janela));
    p.setColor(QPalette::WindowText, QColor(t.texto));
    p.setColor(QPalette::Base, QColor(t.base));
    p.setColor(QPalette::AlternateBase, QColor(t.alternada));
    p.setColor(QPalette::Text, QColor(t.texto));
    p.setColor(QPalette::Button, QColor(t.botao));
    p.setColor(QPalette::ButtonText, QColor(t.texto));
    p.setColor(QPalette::ToolTipBase, QColor(t.base));
    p.setColor(QPalette::ToolTipText, QColor(t.texto));
    p.setColor(QPalette::Highlight, QColor(t.destaque));
    p.setColor(QPalette::HighlightedText, QColor(t.textoDestaque));
    // Marcador de texto vazio e bordas vindos do próprio tema: os padrões do Qt são
    // pensados para fundo claro e somem nos temas escuros.
    const QColor texto(t.texto);
    const QColor base(t.base);
    const QColor botao(t.botao);
    // Placeholder text sits 45% of the way from the text color toward the field background.
    p.setColor(QPalette::PlaceholderText, TEstilos::misturar(texto, base, 0.45));
    p.setColor(QPalette::Light, TEstilos::misturar(botao, texto, 0.25));
    p.setColor(QPalette::Midlight, TEstilos::misturar(botao, texto, 0.12));
    p.setColor(QPalette::Mid, TEstilos::misturar(botao, QColor(t.janela), 0.5).darker(120));
    p.setColor(QPalette::Dark, botao.darker(160));
    p.setColor(QPalette::Shadow, botao.darker(250));
    // On a dark base (lightness below 128) links are lightened by half to stay readable. On a
    // light base, factor 100 leaves the color unchanged.
    p.setColor(QPalette::Link, QColor(t.destaque).lighter(base.lightness() < 128 ? 150 : 100));
    p.setColor(QPalette::BrightText, base.lightness() < 128 ? QColor(Qt::white) : QColor(Qt::black));
    // Desabilitado: texto a meio caminho do fundo e fundo da cor da janela, para que se
    // veja de longe que o controle não responde (também nos temas escuros).
    const QColor meio = TEstilos::misturar(QColor(t.texto), QColor(t.janela));
    for (auto papel : {QPalette::Text, QPalette::ButtonText, QPalette::WindowText})
        p.setColor(QPalette::Disabled, papel, meio);
    p.setColor(QPalette::Disabled, QPalette::Base, QColor(t.janela));
    p.setColor(QPalette::Disabled, QPalette::Button, QColor(t.janela));
    p.setColor(QPalette::Disabled, QPalette::PlaceholderText, TEstilos::misturar(meio, QColor(t.janela), 0.3));
    p.setColor(QPalette::Disabled, QPalette::Highlight, TEstilos::misturar(QColor(t.destaque), QColor(t.janela)));
    return p;
}
}

const QString TEstilos::kPadrao = QStringLiteral("Sapphire Kamri");

QColor TEstilos::misturar(const QColor& a, const QColor& b, qreal parteDeB)
{
    // Linear interpolation per RGB channel. Black and white at 0.5 give mid gray. Alpha is not
    // taken from either input.
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * parteDeB),
                            float(a.greenF() + (b.greenF() - a.greenF()) * parteDeB),
                            float(a.blueF() + (b.blueF() - a.blueF()) * parteDeB));
}

// Names in kTemas order, so "Sistema" is always first.
QStringList TEstilos::nomes()
{
    QStringList l;
    for (const Tema& t : kTemas)
        l << QString::fromLatin1(t.nome);
    return l;
}

QString TEstilos::atual()
{
    return estiloAtual();
}

bool TEstilos::aplicar(const QString& nome)
{
    const Tema* tema = temaPorNome(nome);
    auto* app = qobject_cast<QApplication*>(QApplication::instance());
    if (!tema || !app)
        return false;
    // Captured on the first call, before this function has changed the style, so later choices of
    // "Sistema" recreate the style the application started with.
    static const QString estiloDoSistema = app->style()->name();
    if (!tema->janela) {
        app->setStyle(QStyleFactory::create(estiloDoSistema));
        // The style's standard palette replaces any theme palette left from an earlier call.
        app->setPalette(app->style()->standardPalette());
    } else {
        app->setStyle(QStyleFactory::create("Fusion"));
        app->setPalette(paletaDo(*tema));
    }
    // Stored only on success; an unknown name or a missing QApplication returns earlier and leaves
    // atual unchanged.
    estiloAtual() = nome;
    return true;
}
