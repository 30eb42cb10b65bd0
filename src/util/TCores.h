#pragma once
#include <QColor>
#include <QString>
#include <QtGlobal>

// Cor da biblioteca de componentes clássica do Windows, como é gravada na base:
// RGB com o azul no byte alto e o vermelho no baixo (0x00BBGGRR), ou
// 0xFF000000 | índice para as cores do sistema, ou um dos valores especiais.
using TColor = qint32;

class TCores {
public:
    TCores() = delete;

    // Cores do sistema: este byte alto com o índice da cor do Windows no byte baixo.
    static constexpr TColor clSystemColor = static_cast<TColor>(0xFF000000u);
    static constexpr TColor clNone = 0x1FFFFFFF;
    static constexpr TColor clDefault = 0x20000000;

    static constexpr TColor clBlack = 0x000000;
    static constexpr TColor clMaroon = 0x000080;
    static constexpr TColor clGreen = 0x008000;
    static constexpr TColor clOlive = 0x008080;
    static constexpr TColor clNavy = 0x800000;
    static constexpr TColor clPurple = 0x800080;
    static constexpr TColor clTeal = 0x808000;
    static constexpr TColor clGray = 0x808080;
    static constexpr TColor clSilver = 0xC0C0C0;
    static constexpr TColor clRed = 0x0000FF;
    static constexpr TColor clLime = 0x00FF00;
    static constexpr TColor clYellow = 0x00FFFF;
    static constexpr TColor clBlue = 0xFF0000;
    static constexpr TColor clFuchsia = 0xFF00FF;
    static constexpr TColor clAqua = 0xFFFF00;
    static constexpr TColor clWhite = 0xFFFFFF;
    static constexpr TColor clMoneyGreen = 0xC0DCC0;
    static constexpr TColor clSkyBlue = 0xF0CAA6;
    static constexpr TColor clCream = 0xF0FBFF;
    static constexpr TColor clMedGray = 0xA4A0A0;

    static constexpr TColor clScrollBar = clSystemColor | 0;
    static constexpr TColor clBackground = clSystemColor | 1;
    static constexpr TColor clActiveCaption = clSystemColor | 2;
    static constexpr TColor clInactiveCaption = clSystemColor | 3;
    static constexpr TColor clMenu = clSystemColor | 4;
    static constexpr TColor clWindow = clSystemColor | 5;
    static constexpr TColor clWindowFrame = clSystemColor | 6;
    static constexpr TColor clMenuText = clSystemColor | 7;
    static constexpr TColor clWindowText = clSystemColor | 8;
    static constexpr TColor clCaptionText = clSystemColor | 9;
    static constexpr TColor clActiveBorder = clSystemColor | 10;
    static constexpr TColor clInactiveBorder = clSystemColor | 11;
    static constexpr TColor clAppWorkSpace = clSystemColor | 12;
    static constexpr TColor clHighlight = clSystemColor | 13;
    static constexpr TColor clHighlightText = clSystemColor | 14;
    static constexpr TColor clBtnFace = clSystemColor | 15;
    static constexpr TColor clBtnShadow = clSystemColor | 16;
    static constexpr TColor clGrayText = clSystemColor | 17;
    static constexpr TColor clBtnText = clSystemColor | 18;
    static constexpr TColor clInactiveCaptionText = clSystemColor | 19;
    static constexpr TColor clBtnHighlight = clSystemColor | 20;
    static constexpr TColor cl3DDkShadow = clSystemColor | 21;
    static constexpr TColor cl3DLight = clSystemColor | 22;
    static constexpr TColor clInfoText = clSystemColor | 23;
    static constexpr TColor clInfoBk = clSystemColor | 24;
    static constexpr TColor clHotLight = clSystemColor | 26;
    static constexpr TColor clGradientActiveCaption = clSystemColor | 27;
    static constexpr TColor clGradientInactiveCaption = clSystemColor | 28;
    static constexpr TColor clMenuHighlight = clSystemColor | 29;
    static constexpr TColor clMenuBar = clSystemColor | 30;

    // O nome da cor quando a biblioteca tem um; senão "$" e oito dígitos hexadecimais.
    static QString corParaTexto(TColor cor);
    // Nome (sem distinguir maiúsculas), "$hexa" ou inteiro decimal; false se não for cor.
    static bool textoParaCor(const QString& texto, TColor& cor);
    // clNone quando o texto não é uma cor.
    static TColor corDoTexto(const QString& texto);

    // Cores do sistema vêm da paleta da aplicação; clNone e clDefault dão uma QColor inválida.
    static QColor paraQColor(TColor cor);
    static TColor deQColor(const QColor& cor);
};
