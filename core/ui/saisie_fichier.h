#pragma once
// Une boîte dont le texte va dans un fichier de la suite, écrit en Windows-1252 (le nom
// d'une pièce, d'une boucle, un texte du plan, un nom de bibliothèque) : un caractère que ce
// fichier ne peut pas tenir (core/caracteres_fichier.h) est refusé dès qu'il est tapé ou
// collé. Il n'entre pas dans la boîte (le reste de ce qui est tapé ou collé y entre, le
// curseur reste où il était), et un message le nomme, dit où il ne peut pas aller et quoi
// faire. Le message vient juste après la frappe, une fois pour ce qu'elle a refusé.

#include <QString>

class Messages;
class QAbstractItemView;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;

// `boîte` : ce que la boîte tient, dans le message (« le nom de la pièce ») ; `fichier` : où
// son texte va (« le fichier du dessin ») ; `titre` : le titre des messages de la fenêtre.
// `guillemetsEnDollars` : le fichier écrit chaque guillemet « $$$ » (un fichier de grille,
// une bibliothèque) ; les suites « $$$ » et « $" », qu'il ne relirait pas telles quelles
// (core/caracteres_fichier.h), sont alors refusées de même, nommées dans leur message.
struct SaisiePourFichier {
    QString boîte;
    QString fichier;
    QString titre;
    bool guillemetsEnDollars = false;
};

void RefuseCaractèresHorsFichier(QLineEdit& boîte, Messages& messages, const SaisiePourFichier& saisie);
// La boîte de texte d'une liste modifiable.
void RefuseCaractèresHorsFichier(QComboBox& liste, Messages& messages, const SaisiePourFichier& saisie);
void RefuseCaractèresHorsFichier(QPlainTextEdit& zone, Messages& messages, const SaisiePourFichier& saisie);
// Les boîtes qu'une grille ou un arbre ouvre sur une cellule ou un nœud pour le changer en
// place (une boîte de ligne que son délégué crée à chaque édition) : chacune refuse ces
// caractères dès qu'elle s'ouvre, la touche qui l'ouvre comprise. Le message d'un refus ne
// ferme pas la boîte : elle reste ouverte sur ce qui a été tapé, le curseur où il était, et
// reprend le clavier quand le message se ferme (comme quand une autre fenêtre s'active).
void RefuseCaractèresHorsFichier(QAbstractItemView& vue, Messages& messages, const SaisiePourFichier& saisie);
