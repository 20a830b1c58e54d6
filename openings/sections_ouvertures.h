#pragma once
// La section de la sauvegarde automatique qui porte la liste des ponts thermiques choisis :
// lignes R et colonnes C (deux lignes), puis pour chaque cellule ses dix propriétés de
// format et son texte (11 lignes). Rien ne la relit.

class ÉcrivainDessin;
struct ÉtudeOuvertures;

void ÉcritPontsChoisis(ÉcrivainDessin& e, const ÉtudeOuvertures& o);
