velmoran_test(scene LIBS velmoran_game)
