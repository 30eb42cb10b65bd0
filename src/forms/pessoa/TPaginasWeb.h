#pragma once
#include <QString>

class QAction;
class QMenu;
class QWidget;
class TEndereco;

// Páginas de fora do programa abertas no navegador: o mapa de um endereço ou de
// coordenadas e a consulta de portabilidade, que mostra a operadora atual de um número.
// Os servidores têm padrão embutido e podem ser trocados por variáveis de ambiente
// (TRAMELO_MAPA_URL, TRAMELO_PORTABILIDADE_URL), que os testes apontam para 127.0.0.1.
class TPaginasWeb {
public:
    TPaginasWeb() = delete;

    static QString urlMapaEndereco(const TEndereco& endereco, const QString& numero);
    static QString urlMapaCoordenadas(const QString& latitude, const QString& longitude);
    static QString urlPortabilidade();

    static void abrirMapaEndereco(const TEndereco& endereco, const QString& numero);
    static void abrirMapaCoordenadas(const QString& latitude, const QString& longitude);
    static void abrirPortabilidade();

    // O menu "Google Maps" das telas de endereço do contato.
    struct MenuMapas {
        QMenu* PopupMenu1;
        QAction* ppmnVisualizarEndereco;
        QAction* ppmnVisualizarCoordenadas;
    };
    static MenuMapas criarMenuMapas(QWidget* dono);
};
