velmoran_test(ui LIBS velmoran_game)
