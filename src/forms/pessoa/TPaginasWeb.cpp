/*
 * Builds the URLs of the map and number-portability pages and opens them with TUtils::openURL.
 * Each base server comes from its environment variable when that is set, otherwise from a built-in
 * default, with trailing slashes removed. The menu factory only creates the map menu and its two
 * actions, and the caller connects them.
 */
#include "forms/pessoa/TPaginasWeb.h"

#include "model/TEndereco.h"
#include "util/TUtils.h"

#include <QMenu>

namespace {
const char* const kMapaPadrao = "https://www.google.com";
const char* const kPortabilidadePadrao = "http://consultanumero.abrtelecom.com.br:8080";
const char* const kCaminhoPortabilidade = "/consultanumero/consulta/consultaSituacaoAtualCtg";
// Zoom de rua; o tipo de mapa fica o padrão (mapa de ruas).
const char* const kVistaCoordenadas = ",17z";

// A variable that is set but empty gives an empty base. Example: a base ending in "//" loses both
// slashes before a path is appended.
QString servidor(const char* variavel, const char* padrao)
{
    QString base = qEnvironmentVariableIsSet(variavel) ? qEnvironmentVariable(variavel) : QString(padrao);
    while (base.endsWith('/'))
        base.chop(1);
    return base;
}
}

QString TPaginasWeb::urlMapaEndereco(const TEndereco& endereco, const QString& numero)
{
    // O texto vai como o usuário o vê, sem codificar: quem abre o endereço cuida disso.
    return servidor("TRAMELO_MAPA_URL", kMapaPadrao) + "/maps?q=" + endereco.Logradouro() + " " + numero + " - "
        + endereco.Cidade() + " - " + endereco.Estado() + ", " + endereco.CEP();
}

QString TPaginasWeb::urlMapaCoordenadas(const QString& latitude, const QString& longitude)
{
    // Coordenadas sempre com ponto: com a vírgula decimal do português, "@-23,5614,-46,6559"
    // vira quatro números.
    const auto comPonto = [](QString valor) { return valor.trimmed().replace(',', '.'); };
    // Example: latitude " -23,56 " and longitude "-46,65" give "/maps/@-23.56,-46.65,17z" after
    // the base.
    return servidor("TRAMELO_MAPA_URL", kMapaPadrao) + "/maps/@" + comPonto(latitude) + "," + comPonto(longitude)
        + kVistaCoordenadas;
}

QString TPaginasWeb::urlPortabilidade()
{
    // The fixed path is appended to whichever base server was chosen.
    return servidor("TRAMELO_PORTABILIDADE_URL", kPortabilidadePadrao) + kCaminhoPortabilidade;
}

void TPaginasWeb::abrirMapaEndereco(const TEndereco& endereco, const QString& numero)
{
    TUtils::openURL(urlMapaEndereco(endereco, numero));
}

void TPaginasWeb::abrirMapaCoordenadas(const QString& latitude, const QString& longitude)
{
    TUtils::openURL(urlMapaCoordenadas(latitude, longitude));
}

void TPaginasWeb::abrirPortabilidade()
{
    TUtils::openURL(urlPortabilidade());
}

TPaginasWeb::MenuMapas TPaginasWeb::criarMenuMapas(QWidget* dono)
{
    MenuMapas mapas;
    // The menu is parented to dono, which owns it; the returned struct only holds pointers.
    mapas.PopupMenu1 = new QMenu(dono);
    mapas.PopupMenu1->setObjectName("PopupMenu1");
    mapas.ppmnVisualizarEndereco = mapas.PopupMenu1->addAction("Visualizar no Google Maps por endereço");
    mapas.ppmnVisualizarEndereco->setObjectName("ppmnVisualizarEndereco");
    // Both actions are returned unconnected; the caller wires triggered to its own slots.
    mapas.ppmnVisualizarCoordenadas = mapas.PopupMenu1->addAction("Visualizar no Google Map por coordenadas");
    mapas.ppmnVisualizarCoordenadas->setObjectName("ppmnVisualizarCoordenadas");
    return mapas;
}
