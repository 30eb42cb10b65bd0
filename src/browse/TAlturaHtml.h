#pragma once
#include <QFont>
#include <QHash>
#include <QString>
#include <array>
#include <optional>

// Altura ajustada de uma célula sem montar o documento dela. As listas de
// telefones e de endereços web do navegador são centenas por listagem e quase
// nunca quebram linha: o texto vira um esqueleto (cada trecho de texto vira
// "x", as marcas ficam) e, se cada trecho cabe na largura útil do esqueleto, a
// altura é a do esqueleto, medida uma vez pelo próprio documento da célula.
// Marca fora de <ul>, <li> e <b>, letra fora da fonte ou trecho que não cabe:
// não há resposta, e quem chama mede pelo documento.
class TAlturaHtml {
public:
    explicit TAlturaHtml(const QFont& fonte = {});

    void setFonte(const QFont& fonte);
    std::optional<int> altura(const QString& html, int largura);

private:
    struct Medida {
        int altura = -1; // -1: o esqueleto quebra linha, não serve
        qreal larguraUtil = 0;
    };
    struct Esqueleto {
        QString texto;
        qreal maiorTrecho = 0;
    };

    std::optional<Esqueleto> esqueleto(const QString& html) const;
    qreal largura(QStringView trecho, bool negrito) const;
    Medida medir(const QString& esqueleto, int largura) const;

    // Avanço de cada letra até U+024F, na fonte normal e em negrito; a letra
    // que a fonte não tem fica negativa.
    static constexpr int kLetras = 0x250;
    void medirLetras();

    QFont fFonte;
    std::array<qreal, kLetras> fAvanco{};
    std::array<qreal, kLetras> fAvancoNegrito{};
    QHash<QString, Medida> fMedidas;
};
