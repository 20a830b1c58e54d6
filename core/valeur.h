#pragma once
// Valeur générale : un nombre, un texte, ou rien (non affectée). Les tableaux du plan
// qui mêlent coordonnées numériques et listes de coordonnées en texte en sont faits, et
// le fichier de dessin rend chaque valeur sous sa forme (nombre nu, texte entre
// guillemets, ligne vide).

#include <QString>

#include <variant>

class Valeur {
public:
    Valeur() = default;
    Valeur(double nombre) : m_v(nombre) {}
    Valeur(int nombre) : m_v(double(nombre)) {}
    Valeur(const QString& texte) : m_v(texte) {}
    Valeur(const char16_t* texte) : m_v(QString::fromUtf16(texte)) {}

    bool estVide() const { return std::holds_alternative<std::monostate>(m_v); }
    bool estNombre() const { return std::holds_alternative<double>(m_v); }
    bool estTexte() const { return std::holds_alternative<QString>(m_v); }

    // Le nombre : 0 pour une valeur vide ; un texte est lu comme une saisie (« , » ou
    // « . » décimal, 0 s'il ne commence pas par un nombre).
    double nombre() const;
    // Le texte : vide pour une valeur vide ; un nombre est écrit avec « . » et au plus
    // 15 chiffres significatifs.
    QString texte() const;

    bool operator==(const Valeur&) const = default;

private:
    std::variant<std::monostate, double, QString> m_v;
};
